#pragma once
// Generating a payment remittance: the checked payables still unsent are
// written into the bank's file by the account's layout, each linked to the
// remittance row and marked as sent with a history line. The question of
// replacing an existing file is asked first; then one transaction holds the
// remittance row (its key and number of the day go into the file), the
// file under a temporary name, the links and the marks, and only after the
// commit does the file take its final name. A refusal or a failure writes
// nothing: no row, no number of the day spent, no mark, no file.
#include "bankslips/data/pagfordados.h"
#include "bankslips/rules/resultado.h"
#include "core/clock.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace lavrix::bankslips {

// The remittance being written: its row and moment.
struct RemessaEmCurso {
    RemessaCriada remessa;
    QDateTime momento;
};

// What a payment-file layout (PagFor, CNAB 240 ...) writes.
class LeiautePagamento {
public:
    virtual ~LeiautePagamento() = default;
    virtual QString numeroBanco() const = 0;
    virtual int tamanhoRegistro() const = 0;
    // The file's name for its number of the day (the folder is the caller's).
    virtual QString nomeArquivo(int numeroDia) const = 0;
    // Refuses payables the layout cannot write, before anything is asked or
    // written (empty: all can be written).
    virtual QString confere(const QList<CPRRemessa>& cprs) const = 0;
    // The file's records, or the refusal naming the payable and the field.
    virtual Resultado<QStringList> registros(const RemessaEmCurso& remessa, const QList<CPRRemessa>& cprs) const = 0;
};

struct PedidoRemessaPagamento {
    QList<int> chaves;    // the checked payables
    QString pasta;        // the folder the file goes to
    QString usuario;      // the session's user code
};

enum class SituacaoRemessa {
    Gerada,
    NadaSelecionado,  // no payable checked
    NadaAEnviar,      // all checked payables were sent meanwhile
    Desistiu,         // No to replacing the file
    Recusada,         // refused (mensagem says why); nothing written
};

struct ResultadoRemessa {
    SituacaoRemessa situacao = SituacaoRemessa::Recusada;
    QString mensagem;
    QString caminho;
    int enviadas = 0;
    Currency total;
};

inline constexpr const char* MensagemSelecioneCPRs = "Selecione as CPRs para envio em remessa.";
inline constexpr const char* MensagemCPRsJaEnviadas =
    "As CPRs selecionadas não podem mais ser enviadas no arquivo de remessa. Verifique se o status das CPRs mudou.";

// The history line a payable sent gets: "- Enviado em remessa bancária
// Pagamento Fornecedor em " + the moment + " por: " + the user.
QString LinhaEnvioRemessa(const QDateTime& momento, const QString& usuario);

// Marks a payable read as released and unsent as sent (mark 1) with its
// history line appended; false when it changed since it was read.
bool MarcaCPREnviada(db::Database& db, const CPRRemessa& cpr, int marca, const QDateTime& momento,
                     const QString& usuario);

// substitui answers the question about an existing file (true: replace).
ResultadoRemessa GeraRemessaPagamento(db::Database& db, const LeiautePagamento& leiaute,
                                      const PedidoRemessaPagamento& pedido,
                                      const std::function<bool(const QString& caminho)>& substitui,
                                      const core::Clock& relogio = core::systemClock());

} // namespace lavrix::bankslips
