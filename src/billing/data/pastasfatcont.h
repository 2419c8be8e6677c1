#pragma once
// The folders one contract billing line stands for, selected again from the
// line and the filter panel: the line's kind decides the rule (active,
// closed or new folders, the contract's per-process conditions, or every
// folder of the contract selection); every input is bound.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <vector>

namespace lavrix::billing::dados {

struct FiltroPastasFatCont {
    QString contrato;
    QDate inicio, fim;
    int tipo = 0;                 // the line's Tipo: 1 active, 2 closed, 3 new, 4 conditions, 6 movements, 0 bands
    bool statusProcesso = false;  // "Usar Status :" on "Processo"
    QString unidade;
    QString setor;
    QString pasta;
    QString prConta;
    QString cliente;
    bool exigeContrato = true;    // the contract's own number, besides folders without contract
};

struct PastaFatCont {
    QString codigoComp;
    QString processo;             // NumPrc1, "Não informado" when null
    QString descricao;            // empty when null
    bool semDescricao = false;
    QString outraParte;           // at most 200 characters
    bool semOutraParte = false;
    QString contrato;
    QString cliente;
    QString prConta;
    QString proprio;              // RefCliente, "Não informado" when null
    // Kind 4: the condition's figures (null as 0).
    Currency valor;
    int franquia = 0, faixaIni = 0, faixaFim = 0;
};

std::vector<PastaFatCont> SelecionaPastasFatCont(db::Database& db, const FiltroPastasFatCont& f);

// A contract's description; empty when none.
QString DescricaoContratoFatCont(db::Database& db, const QString& contrato);

// The folder of a movement; empty when there is none.
QString PastaDoMovimentoFatCont(db::Database& db, int identProcMov);

// Appends a line to the folders' report annotation, keeping what is there.
void AnotaPastasFatCont(db::Database& db, const QStringList& pastas, const QString& nota);

} // namespace lavrix::billing::dados
