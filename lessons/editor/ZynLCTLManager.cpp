#include "ZynLCTLManager.h"

#include "ZynLCLTCommonLoader.h"

#include "ZynLCLT1NMNLoader.h"
#include "ZynLCLTInterSelectLoader.h"
#include "ZynLCLTListLoaders.h"
#include "ZynLCLTSTLoader.h"
#include "ZynLCLTYNLoader.h"
#include "ZynLCLTVLoaders.h"

#include "ZynVRLLessonTests.h"

#include <array>

namespace {

template <int Kind>
std::shared_ptr<TZynVRLCommonLessonTest> KindModel(ILessonTest_ptr TestObject) {
  return CreateTestModelOfKind(Kind, TestObject);
}

// The models of the kinds whose loaders have not registered.
constexpr std::array<TZynTestModelClass, 11> kKindModels = {
    nullptr,        &KindModel<1>, &KindModel<2>, &KindModel<3>, &KindModel<4>, &KindModel<5>,
    &KindModel<6>, &KindModel<7>, &KindModel<8>, &KindModel<9>, &KindModel<10>};

// The kinds' loaders, constructor loaders first (kinds 2, 3, 1, 4, 5, 7, 6, 9, 8, 10), then the
// player loaders (2, 3, 1, 4, 5, 7, 8, 6, 9, 10).
void RegisterTestLoaders(TZynLCTLManager& Registry) {
  for (const TZynLCLTLoaderClass* loader :
       {&TZynLCLT1NLoader::Class(), &TZynLCLTMNLoader::Class(), &TZynLCLTYNLoader::Class(), &TZynLCLTSTLoader::Class(),
        &TZynLCLTComparisonLoader::Class(), &TZynLCLTClassificationLoader::Class(),
        &TZynLCLTContinueSequenceLoader::Class(), &TZynLCLTInterSelectLoader::Class(),
        &TZynLCLTSortSequenceLoader::Class(), &TZynLCLTInputSomeTextSmallLoader::Class(),
        &TZynLCLTV1NLoader::Class(), &TZynLCLTVMNLoader::Class(), &TZynLCLTVYNLoader::Class(),
        &TZynLCLTVSTLoader::Class(), &TZynLCLTVComparisonLoader::Class(), &TZynLCLTVClassificationLoader::Class(),
        &TZynLPLTVSortSequenceLoader::Class(), &TZynLPLTVContinueSequenceLoader::Class(),
        &TZynLPLTVInnerSelectLoader::Class(), &TZynLPLTVInputSomeTextSmallLoader::Class()})
    Registry.AddLoaderClass(loader);
}

}  // namespace

std::size_t TZynLCTLManager::AddLoaderClass(const TZynLCLTLoaderClass* Class) {
  std::lock_guard lock(Mutex_);
  if (Class) Classes_.push_back(Class);
  return Classes_.size();
}

const TZynLCLTLoaderClass* TZynLCTLManager::FindLoaderClass(std::int32_t Kind) const {
  const bool viewer = Mode.load() == 1;
  std::lock_guard lock(Mutex_);
  for (const TZynLCLTLoaderClass* loader : Classes_)
    if (loader->TestKind == Kind && loader->Viewer == viewer) return loader;
  return &TZynLCLTCommonLoader::Class();
}

TZynTestModelClass TZynLCTLManager::GetModelClass(std::int32_t Kind) const {
  {
    // Both modes register the same model class for a kind, so the mode is not asked.
    std::lock_guard lock(Mutex_);
    for (const TZynLCLTLoaderClass* loader : Classes_)
      if (loader->TestKind == Kind && loader->ModelClass) return loader->ModelClass;
  }
  if (Kind >= 1 && Kind < static_cast<std::int32_t>(kKindModels.size())) return kKindModels[Kind];
  return TZynLCLTCommonLoader::Class().ModelClass;
}

std::size_t TZynLCTLManager::Count() const {
  std::lock_guard lock(Mutex_);
  return Classes_.size();
}

std::vector<const TZynLCLTLoaderClass*> TZynLCTLManager::Classes() const {
  std::lock_guard lock(Mutex_);
  return Classes_;
}

TZynLCTLManager& TestLoaderRegistry() {
  static TZynLCTLManager* registry = [] {
    // Never freed: the pool's loader thread may still ask it while the program ends.
    auto* made = new TZynLCTLManager;
    RegisterTestLoaders(*made);
    return made;
  }();
  return *registry;
}
