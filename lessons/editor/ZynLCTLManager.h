#pragma once

#include <Varnel.hh>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class TZynLCLIEditor;
class TZynLCLTCommonLoader;
class TZynVRLCommonLessonTest;

// What a loader class answers before any loader of it exists (the class operations), and how
// one is made: the registry holds one record per class.
using TZynTestModelClass = std::shared_ptr<TZynVRLCommonLessonTest> (*)(ILessonTest_ptr TestObject);
struct TZynLCLTLoaderClass {
  std::int32_t TestKind = 0;   // GetTestKind
  bool Viewer = false;         // IsViewer: a player loader
  TZynTestModelClass ModelClass = nullptr;  // GetTestModelClass
  std::function<std::unique_ptr<TZynLCLTCommonLoader>(TZynLCLIEditor& Editor, ILessonTest_ptr TestObject)> Create;
};

// The test-loader registry: loader classes in registration order, searched by kind code in
// constructor (Mode 0) or player (Mode 1) mode. Filled when it is made; the lesson-objects
// pool's loader thread asks it for model classes while the main thread uses it.
class TZynLCTLManager {
 public:
  // Appends a class; the new count.
  std::size_t AddLoaderClass(const TZynLCLTLoaderClass* Class);
  // The first class of that kind whose IsViewer matches Mode; the test loader base when none.
  const TZynLCLTLoaderClass* FindLoaderClass(std::int32_t Kind) const;
  // The model class of the kind, the same in both modes. Until a loader of the kind is
  // registered, the model of the kind's own class (the base test model for unknown codes).
  TZynTestModelClass GetModelClass(std::int32_t Kind) const;
  std::size_t Count() const;
  // The classes in registration order (a copy).
  std::vector<const TZynLCLTLoaderClass*> Classes() const;

  std::atomic<std::uint8_t> Mode{0};

 private:
  mutable std::mutex Mutex_;
  std::vector<const TZynLCLTLoaderClass*> Classes_;
};

// The registry of the process, made and filled on first use.
TZynLCTLManager& TestLoaderRegistry();
