#include "ZynPDEInfoLists.h"

#include "ZynGlobalVariables.h"

#include <Varnel.hh>

namespace {

int Loads = 0;

// Getter(root) gives the band objects; Fill(band, entry) reads one.
template <class TBand, class TEntry, class TGetter, class TFill>
void ReadBands(TGetter Getter, std::vector<TEntry>& Items, TFill Fill) {
  Items.clear();
  ++Loads;
  if (CORBA::is_nil(ServerRoot)) return;
  try {
    TBaseObjectSeq_var bands = Getter(ServerRoot.in());
    for (CORBA::ULong i = 0; i < bands->length(); ++i) {
      typename TBand::_var_type band = TBand::_narrow(bands[i].in());
      if (CORBA::is_nil(band)) continue;
      TEntry entry;
      Fill(typename TBand::_ptr_type(band.in()), entry);
      Items.push_back(std::move(entry));
    }
  } catch (const CORBA::Exception&) {
    // Server failures end the read silently: the list stays as far as it came.
  }
}

template <class TBand>
void FillOneMeasure(typename TBand::_ptr_type Band, TVRLZynPDEMMInfoData& Entry, TESCColor (*Color)(std::int32_t)) {
  Entry.HighBound = Band->GetHighBound();
  Entry.LowBound = Band->GetLowBound();
  const CORBA::String_var text = Band->GetText();
  Entry.Text = QString::fromUtf8(text.in());
  Entry.Color = Color(Entry.LowBound);
}

struct TLists {
  std::unique_ptr<TVRLZynPDESORInfoDataList> sor;
  std::unique_ptr<TZynPDEToSendTimeDataList> toSendTime;
  std::unique_ptr<TVRLZynPDEMMInfoDataList> mm;
  std::unique_ptr<TVRLZynPDEAttentionInfoDataList> attention;
  std::unique_ptr<TVRLZynPDEMusicInfoDataList> music;
  std::unique_ptr<TVRLZynPDEArchitectureInfoDataList> architecture;
};

TLists& Lists() {
  static TLists lists;
  return lists;
}

template <class T>
T& Loaded(std::unique_ptr<T>& List) {
  if (!List) {
    List = std::make_unique<T>();
    List->Load();
  }
  return *List;
}

}  // namespace

void TVRLZynPDESORInfoDataList::Load() {
  ReadBands<IPDEInfoSpeedOfRead>([](IVarnel_ptr Root) { return Root->GetSpeedOfReadInfo(); }, Items,
                                 [](IPDEInfoSpeedOfRead_ptr Band, TVRLZynPDESORInfoData& Entry) {
                                   Entry.HighBound = Band->GetHighBound();
                                   Entry.LowBound = Band->GetLowBound();
                                   Entry.HighBound2 = Band->GetHighBound2();
                                   Entry.LowBound2 = Band->GetLowBound2();
                                   const CORBA::String_var text = Band->GetText();
                                   Entry.Text = QString::fromUtf8(text.in());
                                 });
}

QString TVRLZynPDESORInfoDataList::Comment(double Speed, double Percentage) const {
  const TVRLZynPDESORInfoData* entry = FindSORInfo(Items, Speed, Percentage);
  return entry ? entry->Text : QString();
}

void TZynPDEToSendTimeDataList::Load() {
  ReadBands<IPDEInfoLearningToSendTimeEffectively>(
      [](IVarnel_ptr Root) { return Root->GetLearningToSpendTimeInfo(); }, Items,
      [](IPDEInfoLearningToSendTimeEffectively_ptr Band, TVRLZynPDEToSendTimeInfoData& Entry) {
        Entry.HighBound = Band->GetHighBound();
        Entry.LowBound = Band->GetLowBound();
        Entry.HighBound2 = Band->GetHighBound2();
        Entry.LowBound2 = Band->GetLowBound2();
        const CORBA::String_var text = Band->GetText();
        Entry.Text = QString::fromUtf8(text.in());
        Entry.Color = DecisionBandColor(Entry.LowBound2);
      });
}

const TVRLZynPDEToSendTimeInfoData* TZynPDEToSendTimeDataList::Band(std::int32_t Points, double Speed) const {
  return FindToSendTimeInfo(Items, Speed, Points);
}

void TVRLZynPDEMMInfoDataList::Load() {
  ReadBands<IPDEInfoMaxMemory>([](IVarnel_ptr Root) { return Root->GetMaxMemoryInfo(); }, Items,
                               [](IPDEInfoMaxMemory_ptr Band, TVRLZynPDEMMInfoData& Entry) {
                                 FillOneMeasure<IPDEInfoMaxMemory>(Band, Entry, &MemoryBandColor);
                               });
}

QString TVRLZynPDEMMInfoDataList::Comment(std::int32_t Key) const {
  const TVRLZynPDEMMInfoData* band = Band(Key);
  return band ? band->Text : QString();
}

TESCColor TVRLZynPDEMMInfoDataList::Color(std::int32_t Key) const {
  const TVRLZynPDEMMInfoData* band = Band(Key);
  return band ? band->Color : 0;
}

void TVRLZynPDEAttentionInfoDataList::Load() {
  ReadBands<IPDEInfoImprovingAttention>([](IVarnel_ptr Root) { return Root->GetImprovingAttentionInfo(); }, Items,
                                        [](IPDEInfoImprovingAttention_ptr Band, TVRLZynPDEMMInfoData& Entry) {
                                          const std::int32_t high = Band->GetHighBound();
                                          const std::int32_t low = Band->GetLowBound();
                                          Entry.HighBound = AttentionValue(high);
                                          Entry.LowBound = AttentionValue(low);
                                          const CORBA::String_var text = Band->GetText();
                                          Entry.Text = QString::fromUtf8(text.in());
                                          Entry.Color = AttentionBandColor(high);
                                        });
}

void TVRLZynPDEMusicInfoDataList::LoadInfoData() {
  ReadBands<IPDEInfoMusic>([](IVarnel_ptr Root) { return Root->GetMusicInfo(); }, Items, [](IPDEInfoMusic_ptr Band, TVRLZynPDEMMInfoData& Entry) {
    FillOneMeasure<IPDEInfoMusic>(Band, Entry, &MusicBandColor);
  });
}

void TVRLZynPDEArchitectureInfoDataList::LoadInfoData() {
  ReadBands<IPDEInfoArchitecture>([](IVarnel_ptr Root) { return Root->GetArchitectureInfo(); }, Items,
                                  [](IPDEInfoArchitecture_ptr Band, TVRLZynPDEMMInfoData& Entry) {
                                    FillOneMeasure<IPDEInfoArchitecture>(Band, Entry, &ArchitectureBandColor);
                                  });
}

TVRLZynPDESORInfoDataList& PDESORInfoDataList() { return Loaded(Lists().sor); }
TZynPDEToSendTimeDataList& PDEToSendTimeDataList() { return Loaded(Lists().toSendTime); }
TVRLZynPDEMMInfoDataList& PDEMMInfoDataList() { return Loaded(Lists().mm); }
TVRLZynPDEAttentionInfoDataList& PDEAttentionInfoDataList() { return Loaded(Lists().attention); }
TVRLZynPDEMusicInfoDataList& PDEMusicInfoDataList() { return Loaded(Lists().music); }
TVRLZynPDEArchitectureInfoDataList& PDEArchitectureInfoDataList() { return Loaded(Lists().architecture); }

int PDEInfoDataListLoads() { return Loads; }

void ReleasePDEInfoDataLists() { Lists() = TLists{}; }
