#pragma once
// How scenario lines name objects, in one place for every line that does.
#include <string>

class Engine;
class GameObject;
class Transform;

// An object answers to its own name, or to a path of names ending in its own, each before
// a "/" naming the next ancestor up ("casinoPanel/EnterToCasino"). Names may hold "/"
// themselves ("Url_Open(https://...)"), so each ending is tried in turn.
bool AnswersTo(const Transform& t, const std::string& path);
// The object's name after its parent's, as ambiguity messages show it.
std::string PathOf(const GameObject& go);

// The one active object that answers to `name`; else null, with `failure` saying whether
// it is absent, inactive or ambiguous (listing the candidates).
GameObject* FindNamedObject(Engine& engine, const std::string& name, std::string& failure);
