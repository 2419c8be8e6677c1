/*
 * Maps expenses to transfer records, sums them up for the credit entry, and finishes the export by
 * marking or deleting the exported rows. The first two functions work on data already read and
 * share the transConta choice of value, so records and credit agree. ConcluiExportacaoDebites is
 * the step that writes to the database and reports refusals through its result instead of throwing
 * them on.
 */
#include "expenses/rules/exportacaodebites.h"

#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"

#include <exception>

namespace lavrix::expenses {

using ::lavrix::text::s;

core::RegistroTransferencia RegistroExportacaoDebite(const DebiteExportado& d, const QString& usuario, const QString& lote,
                                                     bool transConta)
{
    core::RegistroTransferencia r;
    r.numero = QString::number(d.numero);
    r.advogado = d.advogado;
    r.cliente = d.cliente;
    r.tipo = d.tipoDeb;
    r.setor = d.setor;
    r.usuario = usuario;
    r.pasta = d.pasta;
    r.unidade = d.unidade;
    r.prConta = d.prConta;
    r.marcaExportacao = lote;
    // Text beyond the record's room is cut here, without a notice; the history is cut the same
    // way.
    r.obs = d.obs.left(core::kMaximoObsTransferencia);
    r.hist = d.hist.left(255);
    r.data = d.data;
    r.valor = d.valorAdv;
    // transConta switches just this total; valor keeps the lawyer's amount in both cases.
    r.valorT = transConta ? d.valorFaturar : d.valorT;
    r.quant = d.quantidade;
    r.valorUnitarioCliente = d.valorUnitarioCliente;
    r.valorUnitarioAdv = d.valorUnitarioAdv;
    return r;
}

// With transConta off, expenses 12 and 15 worth 10.00 and 5.50 give " dos debites numero(s)
// 12,15," and 15.50. An empty list leaves the bare opening text, a zero value and no client.
CreditoExportacaoDeb CreditoExportacaoDebites(const std::vector<DebiteExportado>& debites, bool transConta)
{
    CreditoExportacaoDeb c;
    c.texto = s(" dos debites numero(s) ");
    for (const DebiteExportado& d : debites) {
        c.texto += QString::number(d.numero) + s(",");
        c.valor += transConta ? d.valorFaturar : d.valorT;
        c.cliente = d.cliente;
    }
    return c;
}

namespace {

// Not derived from std::exception, so a refusal lands in its own handler and its text reaches the
// user unchanged.
struct RecusaExportacaoDeb {
    QString mensagem;
};

QString listaNumerosDeb(const QList<int>& numeros)
{
    QStringList t;
    for (int n : numeros) t << QString::number(n);
    return t.join(s(", "));
}

} // namespace

ResultadoExportacaoDeb ConcluiExportacaoDebites(db::Database& db, const QList<int>& numeros, DestinoExportacaoDeb destino,
                                                const QString& lote, const QDateTime& agora, const QString& usuario)
{
    ResultadoExportacaoDeb r;
    // Declared outside the try so that both handlers can still call rollback on it.
    db::Transaction t(db);
    try {
        // Checked before the write: the expenses another user took meanwhile.
        if (const QList<int> tomados = DebitesNaoAbertos(db, numeros); !tomados.isEmpty())
            throw RecusaExportacaoDeb{s("Os debites ") + listaNumerosDeb(tomados) +
                                      s(" foram faturados ou alterados por outro usuário durante a exportação. "
                                        "Nenhum debite foi marcado ou apagado.")};
        // Both branches return the number of rows they touched, which the next check relies on.
        // The history line starts with a carriage return to set it apart from the text already
        // there.
        const int feitos = destino == DestinoExportacaoDeb::Marcar
                               ? MarcaDebitesExportados(db, numeros, lote,
                                                        s("\rDebite exportado em ") + agora.toString(s("dd/MM/yyyy HH:mm:ss")) +
                                                            s(" por ") + usuario)
                               : ApagaDebitesExportados(db, numeros);
        // Catches an expense taken between the check above and the write: three numbers with two
        // rows touched undoes everything.
        if (feitos != numeros.size())
            throw RecusaExportacaoDeb{s("Um ou mais debites foram faturados ou alterados por outro usuário durante a "
                                        "exportação. Nenhum debite foi marcado ou apagado.")};
        t.commit();
        // Set after the commit, so a commit that throws leaves it false and fills the message.
        r.feito = true;
    } catch (const RecusaExportacaoDeb& e) {
        t.rollback();
        r.mensagem = e.mensagem;
    } catch (const std::exception& e) {
        t.rollback();
        r.mensagem = ui::exceptionText(e);
    }
    return r;
}

} // namespace lavrix::expenses
