#pragma once
// The minimum billing of a contract: its rules (Rirod_FatMinimo), the
// amounts by band of months of a rule and the five folder conditions a rule
// is restricted to (cost sectors, project types, cities, states, courts).
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QList>
#include <QString>
#include <optional>

namespace lavrix::contracts {

struct RegraFatMinimo {
    int id = 0;  // 0 for a rule not saved yet
    QString contrato;
    QString descricao;
    int tipoMinimo = -1;  // 0 amount, 1 months, -1 cleared
    std::optional<Currency> valorMinimoFat;
    std::optional<int> periodoMinimoFat;
    std::optional<bool> acumulado = false;  // null once cleared
    std::optional<double> desconto;
};

struct FaixaFatMinimo {
    int id = 0;
    int idFatMinimo = 0;
    std::optional<int> faixaIni;
    std::optional<int> faixaFim;
    std::optional<Currency> valor;
};

// The five condition lists of a rule.
enum class CondicaoFatMinimo { Setor, TipoP, Cidades, UF, Tribunais };
inline constexpr CondicaoFatMinimo kCondicoesFatMinimo[] = {CondicaoFatMinimo::Setor, CondicaoFatMinimo::TipoP,
                                                            CondicaoFatMinimo::Cidades, CondicaoFatMinimo::UF,
                                                            CondicaoFatMinimo::Tribunais};

// One value of a condition list: the stored value (sector code, type id,
// city id, state, court code) and what the list shows beside it.
struct ItemCondicaoFatMinimo {
    int id = 0;
    QString valor;
    QString descricao;
};

namespace dados {

QList<RegraFatMinimo> regrasFatMinimo(db::Database& db, const QString& contrato);
// Inserts (id 0, answering the new key) or updates the rule.
int gravaRegraFatMinimo(db::Database& db, const RegraFatMinimo& r);
// The rule with its bands and conditions, in one transaction.
void apagaRegraFatMinimo(db::Database& db, int id);
// Every rule of a contract with their bands and conditions (the contract's
// delete participant; runs inside the deletion's transaction).
void apagaFatMinimoContrato(db::Database& db, const QString& contrato);

QList<FaixaFatMinimo> faixasFatMinimo(db::Database& db, int idRegra);
int gravaFaixaFatMinimo(db::Database& db, const FaixaFatMinimo& f);
void apagaFaixaFatMinimo(db::Database& db, int id);

QList<ItemCondicaoFatMinimo> itensCondicaoFatMinimo(db::Database& db, CondicaoFatMinimo c, int idRegra);
// Adds the value unless the rule already lists it; true when a row was added.
bool insereItemCondicaoFatMinimo(db::Database& db, CondicaoFatMinimo c, int idRegra, const QVariant& valor);
void apagaItemCondicaoFatMinimo(db::Database& db, CondicaoFatMinimo c, int id);
// The Id_TipoProcesso of a project type's code; nullopt when not found.
std::optional<int> idTipoProcesso(db::Database& db, const QString& codigo);

} // namespace dados
} // namespace lavrix::contracts
