// vintor-devserver: the development server of the client's server interfaces.
#include <iostream>
#include <string>
#include <vector>

#include "DevServerApp.h"
#include "DevServerOptions.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options = ParseDevServerOptions(std::vector<std::string>(argv + 1, argv + argc), &error);
  if (!options) {
    std::cerr << "vintor-devserver: " << error << "\n" << kDevServerUsage << std::endl;
    return 2;
  }
  TDevServerApp app(*options);
  return app.Run();
}
