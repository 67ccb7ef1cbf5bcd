#include "saves/SaveAndLoad.h"

#include "app/Shortcuts.h"
#include "engine/Files.h"
#include "engine/Platform.h"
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

/// Null for a text that is no save document, or larger than any save.
std::unique_ptr<TiXmlDocument> parseSaveDocument(const std::string& text) {
    if (text.size() > SaveAndLoad::maxDocumentBytes)
        return nullptr;
    std::unique_ptr<TiXmlDocument> document = saveText::parse(text);
    const TiXmlElement* root = document ? document->RootElement() : nullptr;
    return root && root->ValueStr() == rootName ? std::move(document) : nullptr;
}

/// A child of the root with its attributes, and of each slot only the time it was saved: all that decides where a game
/// goes. The slots keep their order.
TiXmlElement outlineOf(const TiXmlElement& child) {
    TiXmlElement outline(child.ValueStr());
    for (const TiXmlAttribute* attribute = child.FirstAttribute(); attribute; attribute = attribute->Next())
        outline.SetAttribute(attribute->NameTStr(), attribute->ValueStr());
    for (const TiXmlElement* slot = child.FirstChildElement(); slot; slot = slot->NextSiblingElement()) {
        TiXmlElement kept(slot->ValueStr());
        if (const TiXmlElement* time = slot->FirstChildElement("RealLifeDate"))
            kept.InsertEndChild(*time);
        outline.InsertEndChild(kept);
    }
    return outline;
}

std::size_t indexOf(const TiXmlElement* parent, const TiXmlElement* child) {
    std::size_t index = 0;
    for (const TiXmlElement* other = parent->FirstChildElement(); other != child; other = other->NextSiblingElement())
        ++index;
    return index;
}

} // namespace

bool SaveAndLoad::save(bool isAuto) {
    const bool saved = writeGame(isAuto);
    if (!saved)
        mainHud().addMessage(localized("bottleMessageSaveFailed"));
    return saved;
}

// Five games make a tree of megabytes, so only the running game's group is parsed whole. The others are copied as they
// are, and an outline of the file tells where the running game goes.
bool SaveAndLoad::writeGame(bool isAuto) {
    const engine::files::FolderLock lock(WriteReadEncryptUtils::getSavePath());
    std::optional<FileToRewrite> file = getFileToRewrite();
    if (!file)
        return false;
    TiXmlElement* outline = file->outline->RootElement();

    // The id may be another game's by now: the file was unreadable at the start, or a second program has saved since.
    if (!isInFile)
        currentGameId = findFreeId(*file->outline);

    GameSave key;
    key.gameId = currentGameId;
    key.isAuto = isAuto;
    const bool isNewGroup = !findGroup(outline, key.gameId);
    TiXmlElement* slot = getSaveElement(outline, key);
    const TiXmlElement* outlined = slot->Parent()->ToElement();
    const std::size_t index = indexOf(outline, outlined);
    std::unique_ptr<TiXmlDocument> group;
    if (!isNewGroup) {
        group = saveText::parse(file->pieces.childText(index));
        TiXmlElement* whole = group->RootElement();
        for (const TiXmlAttribute* attribute = outlined->FirstAttribute(); attribute; attribute = attribute->Next())
            whole->SetAttribute(attribute->NameTStr(), attribute->ValueStr());
        slot = getSlot(whole, isAuto);
    }
    slot->Clear();
    writeSlot(slot);

    std::string text;
    saveText::Pieces& pieces = file->pieces;
    if (pieces.children.empty()) {
        text = saveText::print(*file->outline);
    } else {
        // Laid out as if the whole document had been printed.
        std::string groupText = saveText::print(*slot->Parent(), 1);
        group.reset();
        const bool isAppended = index == pieces.children.size();
        const saveText::Pieces::Span replaced =
            isAppended ? saveText::Pieces::Span{pieces.rootEnd, pieces.rootEnd} : pieces.children[index];
        // A child runs from its '<' to its '>': the indent before it and the line feed after it are the file's.
        if (!isAppended) {
            const std::size_t first = groupText.find('<');
            groupText = groupText.substr(first, groupText.size() - first - 1);
        }
        pieces.markup.replace(replaced.begin, replaced.end - replaced.begin, groupText);
        text = std::move(pieces.markup);
    }
    // It would be kept aside as damaged on the next load, with every game in it.
    if (text.size() > maxDocumentBytes) {
        engine::logError("The save document of %zu bytes is larger than any game makes", text.size());
        return false;
    }
    const bool written = store().writeToDisc(WriteReadEncryptUtils::saveFileName, std::move(text));
    isInFile |= written;
    return written;
}

std::unique_ptr<TiXmlDocument> SaveAndLoad::getSaveDocument() {
    auto document = parseSaveDocument(store().loadFromDisc(WriteReadEncryptUtils::saveFileName, maxDocumentBytes));
    return document ? std::move(document) : makeEmptyDocument();
}

/// Nothing when the file holds no save document, one with a child that does not parse, or one larger than any save.
std::optional<SaveAndLoad::FileToRewrite> SaveAndLoad::outlineFile(std::string text) {
    if (text.size() > maxDocumentBytes)
        return std::nullopt;
    std::optional<saveText::Pieces> pieces =
        saveText::cut(text.empty() ? saveText::print(*makeEmptyDocument()) : std::move(text));
    const TiXmlElement* root = pieces ? pieces->rest->RootElement() : nullptr;
    if (!root || root->ValueStr() != rootName)
        return std::nullopt;
    std::unique_ptr<TiXmlDocument> rest = std::move(pieces->rest);
    FileToRewrite file{.pieces = std::move(*pieces), .outline = std::move(rest)};
    TiXmlElement* outline = file.outline->RootElement();
    for (std::size_t index = 0; index < file.pieces.children.size(); ++index) {
        const std::unique_ptr<TiXmlDocument> child = saveText::parse(file.pieces.childText(index));
        if (!child || !child->RootElement() || child->RootElement()->NextSibling())
            return std::nullopt;
        outline->InsertEndChild(outlineOf(*child->RootElement()));
    }
    return file;
}

/// Null when a write would destroy a file that may still hold games. Also null, and told, for a file that cannot be
/// read, or a link to a file that is not there: a list without games would say that there are none.
std::unique_ptr<TiXmlDocument> SaveAndLoad::getDocumentToRewrite() {
    using engine::files::Found;
    const engine::files::FileStart file =
        store().tryLoadFromDisc(WriteReadEncryptUtils::saveFileName, maxDocumentBytes);
    const bool isUnreadable = file.found == Found::Unreadable || file.found == Found::NothingBehindLink;
    if (s_instance)
        s_instance->untoldUnreadableFile =
            isUnreadable ? std::optional(WriteReadEncryptUtils::getSavePath() + WriteReadEncryptUtils::saveFileName)
                         : std::nullopt;
    if (isUnreadable)
        return nullptr;
    if (auto document = parseSaveDocument(file.bytes))
        return document;
    if (file.bytes.empty() || keepDamagedFileAside())
        return makeEmptyDocument();
    return nullptr;
}

/// The same, cut into its games. A link to a file that is not there is written through: it leads to where the player
/// wants the games kept, as a link made before the first save does.
std::optional<SaveAndLoad::FileToRewrite> SaveAndLoad::getFileToRewrite() {
    engine::files::FileStart text = store().tryLoadFromDisc(WriteReadEncryptUtils::saveFileName, maxDocumentBytes);
    if (text.found == engine::files::Found::Unreadable)
        return std::nullopt;
    if (std::optional<FileToRewrite> file = outlineFile(std::move(text.bytes)))
        return file;
    if (keepDamagedFileAside())
        return outlineFile("");
    return std::nullopt;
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
    return getSlot(group, key.isAuto);
}

TiXmlElement* SaveAndLoad::getSlot(TiXmlElement* group, bool isAuto) {
    if (TiXmlElement* slot = group->FirstChildElement(slotName(isAuto)))
        return slot;
    return group->LinkEndChild(new TiXmlElement(slotName(isAuto)))->ToElement();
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
