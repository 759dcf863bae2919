#pragma once
// How scenario lines name objects: NAME is the one active object of that name; PATH/NAME
// the one under active ancestors named along the path (not necessarily direct parents),
// for names that several panels share (`casinoPanel/EnterToCasino`).
#include <string>

class Engine;
class GameObject;

// The object, or null with `failure` saying which of absent, inactive or ambiguous it is.
GameObject* FindNamedObject(Engine& engine, const std::string& name, std::string& failure);
