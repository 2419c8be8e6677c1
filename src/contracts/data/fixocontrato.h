#pragma once
// The fixed fees of a contract (Rirod_Fixo_Contrato): each row a series of
// equal instalments that "Gerar Fat. Fixo" turns into receivables.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace lavrix::contracts {

// The step between instalments (Data_Tipo).
namespace passofixo {
inline constexpr int Dias = 0;
inline constexpr int Meses = 1;
inline constexpr int Anos = 2;
} // namespace passofixo

struct FixoContrato {
    int id = 0;                // FC_Id; 0 for a row not saved yet
    QString contrato;
    int parcelas = 0;
    Currency valor;            // each instalment
    QDate inicio;              // due date of the first instalment
    QString tipolan;
    QString setor;
    int dataTipo = passofixo::Meses;
    int dataQuant = 1;
    int dataCompet = 0;        // 0: the competence date advances; 1: it stays
    QDate inicioCompet;
    bool eAMesma = false;      // repeats another row for another sector: no row suffix
    int identRate = 0;         // apportionment template; 0: none
    QString texto;
    bool regraAtual = false;
    // Not stored: the captions of the entry type and of the template.
    QString descricaoTipolan;
    QString descricaoRateio;

    // The stored columns alike (the captions are not compared).
    bool mesmosValores(const FixoContrato& o) const;
};

// An apportionment template offered by the tab.
struct ModeloRateio {
    int id = 0;
    QString descricao;
};

namespace dados {

// The contract's rows in key order; with `soRegraAtual` only those in force.
QList<FixoContrato> fixosContrato(db::Database& db, const QString& contrato, bool soRegraAtual);
// Inserts the row and answers its new key.
int insereFixo(db::Database& db, const FixoContrato& f);
// Updates the row of `antigo.id` when it still holds the values of `antigo`;
// false (nothing written) when someone else changed or deleted it meanwhile.
bool alteraFixo(db::Database& db, const FixoContrato& antigo, const FixoContrato& novo);
void apagaFixo(db::Database& db, int id);
// Active templates by description.
QList<ModeloRateio> modelosRateio(db::Database& db);
// The description of an entry type (empty when unknown).
QString descricaoTipolan(db::Database& db, const QString& tipolan);

} // namespace dados
} // namespace lavrix::contracts
