#pragma once
// Reading the robot's case cover from InfoCapaProcesso's one value.
#include "monitoring/record/capaprocessovigilo.h"

#include <QString>
#include <optional>
#include <stdexcept>

namespace lavrix::monitoring {

class ErroCapaVigilo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "true": no cover (nullopt). Anything else is the Base64 (standard
// alphabet) of the JSON cover; a missing member stays empty. Throws
// ErroCapaVigilo when the value is not Base64 of a JSON object.
std::optional<CapaProcessoVigilo> LeCapaProcessoVigilo(const QString& valor);

} // namespace lavrix::monitoring
