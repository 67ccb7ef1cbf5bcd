#include "saves/SaveAndLoad.h"

#include "pools/ResourceManager.h"
#include "util/Xml.h"

void SaveAndLoad::loadNewGame() {
    const std::unique_ptr<TiXmlDocument> newGame = ResourceManager::getTinyXML("newGameSave.xml");
    currentGameId = getNewGameID();
    isInFile = false;
    // Without a template every value takes its default, so there is still a story and no tip of an earlier game.
    load(xml::root(newGame.get()));
}

void SaveAndLoad::loadFromFile(const GameSave& save) {
    const std::unique_ptr<TiXmlDocument> document = getSaveDocument();
    const TiXmlElement* slot = getSaveElement(document->RootElement(), save);
    currentGameId = save.gameId;
    isInFile = true;
    if (slot->NoChildren())
        loadNewGame();
    else
        load(slot);
}
