#pragma once
// The strategic-lawsuit notice configuration: the one configuration row,
// the watched items by kind and the deadline rules the database's own
// rules read. Each write runs in one transaction with its audit row.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::shell {

// One list of watched items: its kind ("movimentacao", "setor",
// "outraparte", "pasta", "advogado"), the sub-tab, its hint and the picker
// operation that chooses a code (empty: the opposing party's input box).
struct ListaComunicado {
    const char* tipo;
    const char* aba;
    const char* dica;
    const char* operacao;
    // The lists need the configuration row before items are added, but the
    // users' list.
    bool precisaConfiguracao;
};
const QList<ListaComunicado>& listasComunicado();

// The events of the deadline rules, by their position (tipo).
const QStringList& eventosComunicado();

struct ConfigComunicado {
    int id = 0;
    Currency valorCausa;
    Currency valorArbitrario;
    QString possibilidadePerda; // empty: none
    QString email;
    int configEmail = 0; // 0: no account
};

// The first configuration row, when there is one.
std::optional<ConfigComunicado> LeConfigComunicado(db::Database& db);
// Inserts the row when the table is empty, else updates every row; answers
// the id of the (first) row.
int GravaConfigComunicado(db::Database& db, const ConfigComunicado& config);

// The list of one kind: columns id, codigo and the kind's description
// columns; items whose code no longer exists are left out.
db::Query ListaRegistrosComunicado(db::Database& db, const QString& tipo);
// Adds the item (once: an item of the same code and kind is replaced) to
// the configuration row.
void AdicionaRegistroComunicado(db::Database& db, const QString& tipo, const QString& codigo);
// Deletes the items of those ids and that kind; answers how many.
int ExcluiRegistrosComunicado(db::Database& db, const QString& tipo, const QList<int>& ids);

struct RegraPrazoComunicado {
    int tipo = -1;
    QString codMov;
    int dias = 0;
    QString advogado;
};
// "Dias úteis": a whole number above 0.
std::optional<int> DiasComunicadoValidos(const QString& texto);
int AdicionaRegraPrazo(db::Database& db, const RegraPrazoComunicado& regra);
void ExcluiRegraPrazo(db::Database& db, int id);
// The rules listed: id, advogado (name), movimentacao (description), dias,
// tipo; rules whose lawyer or movement code no longer exists are left out.
QString sqlRegrasPrazo();

} // namespace lavrix::shell
