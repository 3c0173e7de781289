// Placeholder model implementation; the reader and writer replace it.
#include "model/model.h"

int EventO::values() const { return dataByteCount(description); }
uint8_t Track::Kanal() const {
    if (eventsCol.empty() || eventsCol.back()->Kanal == 0) return 1;
    return eventsCol.back()->Kanal;
}
EventPtr copyEvent(const EventO& e) { return std::make_shared<EventO>(e); }
TrackPtr copyTrack(const Track& t) {
    auto n = std::make_shared<Track>();
    n->header = t.header;
    n->Startzeit = t.Startzeit;
    n->deAktiviert = t.deAktiviert;
    for (auto& e : t.eventsCol) n->eventsCol.push_back(copyEvent(*e));
    return n;
}
ModelHooks& modelHooks() {
    static ModelHooks h;
    return h;
}
void pumpMessages() {
    if (modelHooks().pump) modelHooks().pump();
}
bool File::setFileName(const std::string& name) {
    fileName_ = name;
    return false;
}
bool File::loadFromBytes(const std::string&) { return false; }
bool File::SaveFile(bool, bool) { return false; }
std::string File::buildFileBytes(bool, bool) { return {}; }
void File::ReCountDelay(int) {}
int32_t File::GlobalStarttimeMax() const { return 0; }
int File::ActiveCount() const { return 0; }
uint8_t File::freeKanal() const { return 1; }
static const std::string kEmpty;
const std::string& descriptionForNibble(const std::string&) { return kEmpty; }
const std::string& statusNibbleFor(const std::string&) { return kEmpty; }
int dataByteCount(const std::string&) { return -1; }
const std::string& metaTextKind(int) { return kEmpty; }
int metaTextNumber(const std::string&) { return 0; }
const std::array<KeyRow, 30> keyTable{};
int keyTableRow(uint8_t, uint8_t) { return 0; }
