#pragma once
// The code change of a catalogue registry: asks the new code, refuses one
// longer than the code column or already in the table, asks for
// confirmation and runs the table's database procedure (TrocaCodigo), which
// carries the code into every table that names it.
#include <QString>
#include <optional>

namespace lavrix::catalogues {

// The new code once changed; nullopt when nothing changed (a refusal or a
// failure already told to the user, or the user gave up).
std::optional<QString> TrocaCodigoCadastro(const QString& tabela, const QString& procedimento, const QString& antigo,
                                           int tamanho);

} // namespace lavrix::catalogues
