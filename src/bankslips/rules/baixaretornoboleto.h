#pragma once
// The return list's automatic settlement: every checked record of status 0
// settles its slip's receivables with its return-log row in one
// transaction, a checked record the bank wrote off (6) cancels its slip
// when the user agrees, and every unchecked record is logged with its
// status text. Each slip is a transaction of its own: a failure stops the
// run with its text, the slips before it stay settled and logged.
#include "bankslips/record/boleto.h"
#include "bankslips/rules/retornoboleto.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <functional>

namespace lavrix::bankslips {

// The refusal of the settlement before anything is asked ("" when none):
// the document type, the selection count, the account, in that order.
enum class FaltaBaixaRetorno { Nenhuma, TipoDocumento, Selecao, Conta };
struct ChecagemBaixaRetorno {
    FaltaBaixaRetorno falta = FaltaBaixaRetorno::Nenhuma;
    QString aviso;
};
ChecagemBaixaRetorno ChecaBaixaRetorno(const QString& tipoDoc, int selecionados, const QString& conta);
// The question asked when a settlement date is given.
QString PerguntaDataBaixaRetorno(const QString& data);

struct PedidoBaixaRetorno {
    QString tipoDoc;
    ContaBancaria conta;
    QString textoConta;       // the account as the account list shows it
    QDate dataBaixa;          // null: the server's date
    QString numeroArquivo;
    QString nomeArquivo;
    QString pasta;
    QString usuario;
};

struct PassosBaixaRetorno {
    // The question for a written-off slip; true: cancel it.
    std::function<bool(const QString& pergunta)> confirmaCancelamento;
    // Called before each row with the rows done so far.
    std::function<void(int feitos, int total)> progresso;
};

// What the run did: false with the text that stopped it ("" when the
// message was already shown, as a refused cancellation shows its own).
struct ResultadoBaixaRetorno {
    bool ok = false;
    bool recusada = false;    // stopped by the guard, nothing written
    QString erro;
    int conciliados = 0;
    int cancelados = 0;
    int registrados = 0;      // log rows written
    QStringList avisos;       // the settlement's warnings to show afterwards
};
// The guard first: a checked row of another status than 0 and 6 stops it
// with "Existe boleto com erros e selecionados !" and nothing written.
ResultadoBaixaRetorno BaixaAutomaticaRetorno(db::Database& db, const QList<RegistroRetorno>& registros,
                                             const PedidoBaixaRetorno& pedido, const PassosBaixaRetorno& passos);

} // namespace lavrix::bankslips
