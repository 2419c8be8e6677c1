#pragma once
// The folder cover ("C", "Capa"): one row of the folder with its lawyer,
// current lawsuit, client and address, roles, division, nature, first
// object, values, description and the two latest movements, printed as a
// banded report (preview, printer, PDF), two-sided when asked. Beside it the
// current lawsuit number and division lookups it prints.
#include "platform/db/database.h"
#include "platform/money/currency.h"
#include "platform/report/bandedreport.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <optional>

class QWidget;

namespace lavrix::folders {

// The folder's current lawsuit number: without the new lawsuit model the
// first filled of NumPrc4, NumPrc3, NumPrc2, NumPrc1 of the folder, with it
// D_NumPrc of the current lawsuit row; "Não informado" when that is empty;
// the empty text when there is no such folder or row.
QString RetornaProcessoAtual(db::Database& db, const QString& pasta, bool novaDistribuicao);
// The folder's current division: the description of the division of the
// folder (Varas) or, with the new lawsuit model, of the current lawsuit row
// (D_Vara); "Não informada" when it has none; the empty text when there is
// no such folder or row.
QString RetornaVaraAtual(db::Database& db, const QString& pasta, bool novaDistribuicao);

struct CapaPasta {
    QString pasta;
    QString advogado;
    QString processo;
    QString contato; // the client's first contact, else the client's name
    QString cliente;
    QString endereco, bairro, cidadeUf;
    QString telefone, fax;       // "Tel.: …", "Fax: …"
    QString papelCliente;        // TipoDemanda, "CLIENTE" when empty
    QString papelOposto;         // its opposite, "OUTRA PARTE" when none
    QString outraParte;
    QString varaComarca;         // current division + " / " + district
    QString natureza;            // process type
    QDate cadastro;
    QString objeto, decisao;     // of the first object
    Currency valorCausa, valorCorrigido;
    QString descricao;
    QString probabilidade;
    QList<QPair<QDate, QString>> movimentos; // the two latest, newest first
};

// Reads the cover of a folder; nullopt when the folder does not exist.
// The value of the cause is corrected from Dt_RefValor to hoje by the
// folder's index (0 without index or date).
std::optional<CapaPasta> LeCapaPasta(db::Database& db, const QString& pasta, bool novaDistribuicao,
                                     const QDate& hoje = QDate::currentDate());

// The cover's printed lines, caption and text, in order.
QList<QPair<QString, QString>> LinhasCapa(const CapaPasta& capa);

std::unique_ptr<report::BandedReport> RelatorioCapa(const CapaPasta& capa, const report::FirmHeader& firma,
                                                    bool frenteVerso);

// The "C" button: "Nenhum registro encontrado." without a folder row,
// otherwise the cover shown through the report runner.
void ImprimeCapa(QWidget* parent, const QString& pasta, bool frenteVerso);

} // namespace lavrix::folders
