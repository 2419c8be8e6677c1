#pragma once
// The rules of the lists that follow the current lawyer in the lawyer
// registry: what each asks before a row is inserted, saved or deleted, and
// the checks of a cost row and of a position row.
#include <QDate>
#include <QString>
#include <optional>

namespace lavrix::registries {

// The lists that follow the current lawyer.
enum class ListaAdvogado { Custos, Cargos, Setores, Valores };

// What each list asks before a row is inserted, saved or deleted: its tab's
// caption (in the save guard's message), the notice while the lawyer itself
// is being edited, the access codes (empty: none asked) and the column that
// holds the lawyer's code.
struct RegraListaAdvogado {
    QString aba;
    QString avisoInserir, avisoApagar;
    const char* acessoInserir = "";
    const char* acessoGravar = "";
    const char* acessoApagar = "";
    QString colunaAdvogado;
};
const RegraListaAdvogado& RegraDaLista(ListaAdvogado lista);

// The refusal of a cost row (its date) or of a position row (every field),
// or nothing when it may be saved.
std::optional<QString> ConfereCusto(const QDate& data);
std::optional<QString> ConfereCargo(const QDate& data, const QString& cargo, bool salarioInformado);

} // namespace lavrix::registries
