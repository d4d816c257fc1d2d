// Download speed of TTftpClient against the curl command-line tool with its defaults, both
// fetching the same file from the development server over loopback.
//
//   bench_tftp [--rounds N] [--size MiB] [--in-process]
//
// --in-process serves the file with an in-process TTftpServer instead of the dev server.

#include "BenchReport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "DevServer.h"
#include "TftpClient.h"
#include "TftpServer.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

bool SameContent(const fs::path& a, const fs::path& b) {
  std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
  return x && y && fs::file_size(a) == fs::file_size(b) &&
         std::equal(std::istreambuf_iterator<char>(x), {}, std::istreambuf_iterator<char>(y));
}

void WriteRandomFile(const fs::path& path, std::size_t size) {
  std::mt19937_64 random(2024);
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i + 8 <= size; i += 8) {
    const auto value = random();
    std::memcpy(bytes.data() + i, &value, 8);
  }
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
}

template <typename Download>
double BestSeconds(int rounds, Download download) {
  double best = 1e30;
  for (int round = 0; round < rounds; ++round) {
    const auto start = Clock::now();
    if (!download()) return -1;
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  bench::StartRun();
  QCoreApplication app(argc, argv);
  int rounds = 5;
  std::size_t sizeMiB = 50;
  bool inProcess = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--rounds" && i + 1 < argc) {
      rounds = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--size" && i + 1 < argc) {
      sizeMiB = static_cast<std::size_t>(std::max(1, std::atoi(argv[++i])));
    } else if (arg == "--in-process") {
      inProcess = true;
    } else {
      std::fprintf(stderr, "usage: %s [--rounds N] [--size MiB] [--in-process]\n", argv[0]);
      return 2;
    }
  }

  QTemporaryDir files, out;
  if (!files.isValid() || !out.isValid()) {
    std::fprintf(stderr, "no temporary folder\n");
    return 1;
  }
  const fs::path filesDir(files.path().toStdString()), outDir(out.path().toStdString());

  std::unique_ptr<DevServer> devServer;
  std::unique_ptr<TTftpServer> tftpServer;
  int port = 0;
  if (inProcess) {
    tftpServer = std::make_unique<TTftpServer>(filesDir);
    std::string error;
    if (!tftpServer->Start(&error)) {
      std::fprintf(stderr, "TFTP server: %s\n", error.c_str());
      return 1;
    }
    port = tftpServer->Port();
  } else {
#ifdef VINTOR_DEVSERVER_PATH
    if (qEnvironmentVariableIsEmpty("VINTOR_DEVSERVER")) qputenv("VINTOR_DEVSERVER", VINTOR_DEVSERVER_PATH);
#endif
    if (DevServer::executable().isEmpty()) {
      std::fprintf(stderr,
                   "built without the development server: set VINTOR_DEVSERVER or use --in-process\n");
      return 1;
    }
    DevServer::Options options;
    options.filesDir = files.path();
    devServer = std::make_unique<DevServer>(options);
    QString error;
    if (!devServer->start(&error)) {
      std::fprintf(stderr, "development server: %s\n", qPrintable(error));
      return 1;
    }
    port = devServer->tftpPort();
  }

  const std::string name = "bench.bin";
  WriteRandomFile(filesDir / name, sizeMiB * 1024 * 1024);
  const fs::path clientCopy = outDir / "client.bin", curlCopy = outDir / "curl.bin";

  TTftpClient client("127.0.0.1", static_cast<std::uint16_t>(port));
  const double clientSeconds = BestSeconds(rounds, [&] {
    try {
      client.Get(name, clientCopy);
      return true;
    } catch (const ETftpError& error) {
      std::fprintf(stderr, "TTftpClient: %s\n", error.what());
      return false;
    }
  });

  const QString url = QString("tftp://127.0.0.1:%1/%2").arg(port).arg(QString::fromStdString(name));
  auto curlRun = [&](QStringList extra) {
    return BestSeconds(rounds, [&] {
      QProcess curl;
      curl.start("curl", extra << "-s" << "-o" << QString::fromStdString(curlCopy.string()) << url);
      if (!curl.waitForFinished(600000) || curl.exitStatus() != QProcess::NormalExit || curl.exitCode() != 0) {
        std::fprintf(stderr, "curl failed (exit code %d)\n", curl.exitCode());
        return false;
      }
      return SameContent(filesDir / name, curlCopy);
    });
  };
  // curl as it comes, and curl asking for the client's block size: the second shows how much
  // of the difference is the block size alone.
  const double curlSeconds = curlRun({});
  const double curlSameBlockSeconds = curlRun({"--tftp-blksize", "65464"});

  if (devServer) devServer->stop();
  if (tftpServer) tftpServer->Stop();
  if (clientSeconds < 0 || curlSeconds < 0 || curlSameBlockSeconds < 0) return 1;

  const bool same = SameContent(filesDir / name, clientCopy);
  const double mib = static_cast<double>(sizeMiB);
  std::printf("file: %zu MiB over loopback from %s, best of %d rounds\n", sizeMiB,
              inProcess ? "an in-process TTftpServer" : "vintor-devserver", rounds);
  std::printf("TTftpClient: %8.3f s  %8.1f MiB/s\n", clientSeconds, mib / clientSeconds);
  std::printf("curl:        %8.3f s  %8.1f MiB/s\n", curlSeconds, mib / curlSeconds);
  std::printf("curl, 65464-byte blocks: %8.3f s  %8.1f MiB/s\n", curlSameBlockSeconds, mib / curlSameBlockSeconds);
  bench::RatioLine("ratio (client speed / curl speed): %.2f (target >= 0.9)", curlSeconds / clientSeconds);
  bench::RatioLine("ratio at the same block size: %.2f", curlSameBlockSeconds / clientSeconds);
  std::printf("copies identical: %s\n", same ? "yes" : "NO");
  return same ? 0 : 1;
}
