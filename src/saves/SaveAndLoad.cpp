#include "saves/SaveAndLoad.h"

#include "app/Shortcuts.h"
#include "engine/Files.h"
#include "hud/MainHUD.h"
#include "saves/SaveText.h"
#include "saves/WriteReadEncryptUtils.h"

#include <algorithm>
#include <tinyxml.h>
#include <unordered_map>

namespace {

constexpr const char* rootName = "BosunvaleiOSSave";
constexpr const char* groupName = "saveGroup";
constexpr std::size_t maxGames = 5;

const WriteReadEncryptUtils& store() {
    return *WriteReadEncryptUtils::s_instance;
}

std::unique_ptr<TiXmlDocument> makeEmptyDocument() {
    auto document = std::make_unique<TiXmlDocument>();
    document->LinkEndChild(new TiXmlElement(rootName));
    return document;
}

/// Null for a text that is no save document.
std::unique_ptr<TiXmlDocument> parseSaveDocument(const std::string& text) {
    std::unique_ptr<TiXmlDocument> document = saveText::parse(text);
    const TiXmlElement* root = document ? document->RootElement() : nullptr;
    return root && root->ValueStr() == rootName ? std::move(document) : nullptr;
}

} // namespace

bool SaveAndLoad::save(bool isAuto) {
    const bool saved = writeGame(isAuto);
    if (!saved)
        mainHud().addMessage(localized("bottleMessageSaveFailed"));
    return saved;
}

bool SaveAndLoad::writeGame(bool isAuto) {
    const engine::files::FolderLock lock(WriteReadEncryptUtils::getSavePath());
    std::unique_ptr<TiXmlDocument> document = getDocumentToRewrite();
    if (!document)
        return false;

    // The id may be another game's by now: the file was unreadable at the start, or a second program has saved since.
    if (!isInFile)
        currentGameId = findFreeId(*document);

    GameSave key;
    key.gameId = currentGameId;
    key.isAuto = isAuto;
    TiXmlElement* slot = getSaveElement(document->RootElement(), key);
    slot->Clear();
    writeSlot(slot);
    const std::string text = saveText::print(*document);
    // Five games make a document of several megabytes, which need not be there while the text is copied.
    document.reset();
    const bool written = store().writeToDisc(WriteReadEncryptUtils::saveFileName, text);
    isInFile |= written;
    return written;
}

std::unique_ptr<TiXmlDocument> SaveAndLoad::getSaveDocument() {
    auto document = parseSaveDocument(store().loadFromDisc(WriteReadEncryptUtils::saveFileName));
    return document ? std::move(document) : makeEmptyDocument();
}

/// Null when a write would destroy a file that may still hold games.
std::unique_ptr<TiXmlDocument> SaveAndLoad::getDocumentToRewrite() {
    const std::optional<std::string> text = store().tryLoadFromDisc(WriteReadEncryptUtils::saveFileName);
    if (!text)
        return nullptr;
    if (auto document = parseSaveDocument(*text))
        return document;
    if (text->empty() || keepDamagedFileAside())
        return makeEmptyDocument();
    return nullptr;
}

bool SaveAndLoad::keepDamagedFileAside() {
    const std::optional<std::string> copy = WriteReadEncryptUtils::moveAside(WriteReadEncryptUtils::saveFileName);
    if (copy && s_instance)
        s_instance->untoldDamagedCopy = copy;
    return copy.has_value();
}

/// A group that is not listed, having no slot, is found by the id that it holds.
TiXmlElement* SaveAndLoad::findGroup(TiXmlElement* root, int gameId) {
    std::unordered_map<const TiXmlElement*, int> listed;
    for (const auto& [group, id] : listedGroups(root))
        listed.emplace(group, id);
    TiXmlElement* unlisted = nullptr;
    for (TiXmlElement* group = root->FirstChildElement(); group; group = group->NextSiblingElement()) {
        if (const auto known = listed.find(group); known != listed.end()) {
            if (known->second == gameId)
                return group;
        } else if (const char* id = group->Attribute("id"); !unlisted && id && parseInt(id) == gameId) {
            unlisted = group;
        }
    }
    return unlisted;
}

TiXmlElement* SaveAndLoad::getSaveElement(TiXmlElement* root, const GameSave& key) {
    TiXmlElement* group = findGroup(root, key.gameId);
    if (!group)
        group = makeNewSave(root, key);
    // A game that was known by another id than the one in the file keeps it from now on.
    group->SetAttribute("id", toString(key.gameId));
    if (TiXmlElement* slot = group->FirstChildElement(slotName(key.isAuto)))
        return slot;
    return group->LinkEndChild(new TiXmlElement(slotName(key.isAuto)))->ToElement();
}

TiXmlElement* SaveAndLoad::makeNewSave(TiXmlElement* root, const GameSave& key) {
    std::vector<TiXmlElement*> groups;
    for (TiXmlElement* group = root->FirstChildElement(groupName); group; group = group->NextSiblingElement(groupName))
        groups.push_back(group);

    const auto newestTime = [](const TiXmlElement* group) {
        const GameSavePair slots = getSaveInfo(group);
        return std::max(slots.autoSave.realLifeDate, slots.manualSave.realLifeDate);
    };
    TiXmlElement* group = groups.size() >= maxGames ? *std::ranges::min_element(groups, {}, newestTime)
                                                    : root->LinkEndChild(new TiXmlElement(groupName))->ToElement();
    group->Clear();
    group->SetAttribute("id", toString(key.gameId));
    return group;
}
