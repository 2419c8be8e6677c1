/*
 * Turns a filled-in LancamentoRapido into database rows and reports the outcome in a
 * ResultadoLancamento. GravaLancamentoRapido first settles the folder code, then has the
 * time-sheet service prepare its part, and only then opens the transaction for the remaining
 * writes. The helpers in gravacaolancamento build the column maps; the Codigo_Comp value they
 * write ties folder, movement and document together. The folder insert and the later writes are
 * caught separately, which is why there are two error outcomes.
 */
#include "folders_quick/quick_entry/gravacaolancamentorapido.h"

#include "folders/data/dadospasta.h"
#include "folders/movements/inseremovimentacao.h"
#include "folders_quick/shared/pastatelacomum.h"

#include "core/routines/numeracaopasta.h"
#include "platform/db/dberror.h"
#include "platform/ui/prompt.h"
#include "ui_common/reports/relatorios.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <memory>
#include <stdexcept>

namespace lavrix::folders_quick {

namespace gravacaolancamento {

// Blank input becomes a null variant, so the column gets NULL and not an empty string. Other text
// passes through untrimmed.
QVariant textoOuNulo(const QString& t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t); }

QVariantMap colunasPasta(const LancamentoRapido& l, const QString& codigo, const QString& numero)
{
    // The defaults go in first because insert replaces an existing key, so the entry's own values
    // win.
    QVariantMap c = ValoresNovaPasta();
    c.insert(QStringLiteral("Codigo"), codigo);
    c.insert(QStringLiteral("Numero"), numero);
    // Same form as the code GravaLancamentoRapido keeps in r.pasta; codigo 120 and numero 3 give
    // 120-3. The two must stay alike, or the existence check after the insert finds no folder.
    c.insert(QStringLiteral("Codigo_Comp"), codigo + QLatin1Char('-') + numero);
    c.insert(QStringLiteral("Cliente"), l.cliente);
    c.insert(QStringLiteral("Setor"), l.setor);
    c.insert(QStringLiteral("PRConta"), textoOuNulo(l.conta));
    c.insert(QStringLiteral("Unidade"), textoOuNulo(l.unidade));
    c.insert(QStringLiteral("Status"), l.status);
    c.insert(QStringLiteral("Descricao"), l.descricao);
    c.insert(QStringLiteral("OutraParte"), l.outraParte);
    c.insert(QStringLiteral("Adv_OutraParte"), l.advOutraParte);
    c.insert(QStringLiteral("TipoP"), textoOuNulo(l.tipoP));
    c.insert(QStringLiteral("Rito"), textoOuNulo(l.rito));
    c.insert(QStringLiteral("Advogado"), textoOuNulo(l.advogadoUsuario));
    c.insert(QStringLiteral("Dt_Cad"), QDateTime(QDate::currentDate(), QTime(0, 0)));
    c.insert(QStringLiteral("Contrato"), l.contrato);
    c.insert(QStringLiteral("IDForm"), 3);
    return c;
}

QVariantMap colunasMovimentacao(db::Database& db, const LancamentoRapido& l, const QString& pasta)
{
    // Shown to the client as the movement code says.
    const QVariant mostra = db.scalar(QStringLiteral("SELECT MostraCli FROM Rirod_CodMov WHERE Codigo = :c"),
                                      {{QStringLiteral("c"), l.codMov}});
    // MCliente has three results: NULL when the code has no row or a null flag, 1 for a nonzero
    // flag, 0 for zero.
    return {{QStringLiteral("Codigo_Comp"), pasta},
            {QStringLiteral("Data"), QDateTime(l.dataMov, QTime(0, 0))},
            {QStringLiteral("Advogado"), l.advogadoMov},
            {QStringLiteral("CodMov"), l.codMov},
            {QStringLiteral("Valor"), ValorMovimentacao(l.valor).toVariant()},
            {QStringLiteral("MCliente"), mostra.isValid() && !mostra.isNull() ? QVariant(mostra.toInt() != 0 ? 1 : 0) : QVariant()},
            {QStringLiteral("Descricao"), l.descricaoMov},
            {QStringLiteral("Descisao"), textoOuNulo(l.decisao)}};
}

} // namespace gravacaolancamento

Currency ValorMovimentacao(const QString& texto)
{
    return Currency::parseBr(texto.trimmed()).value_or(Currency());
}

QString InsereDocumentoGED(db::Database& db, const QString& pasta, int movimentacao, const QString& arquivo)
{
    try {
        ui_common::DocumentStore* store = ui_common::documentStore();
        if (!store) throw std::runtime_error("O gerenciamento de documentos não está disponível.");
        const QString nome = QFileInfo(arquivo).fileName();
        db::Transaction t(db);
        const QString guardado = store->store(arquivo, nome, QStringLiteral("Pastas"), pasta, QStringLiteral("GED - ") + nome, movimentacao);
        t.commit();
        return guardado;
    } catch (const std::exception& e) {
        // The error stops here, so the caller's transaction goes on and the movement and time
        // sheet are saved without the document.
        ui::error(QStringLiteral("Erro ao inserir o GED.\nErro:") + QString::fromUtf8(e.what()));
        return {};
    }
}

ResultadoLancamento GravaLancamentoRapido(db::Database& db, const LancamentoRapido& l, core::LancamentoFichaTempo& fichas)
{
    using namespace gravacaolancamento;
    ResultadoLancamento r;
    r.pasta = l.pasta;
    if (r.pasta.isEmpty()) {
        try {
            const bool numerada = core::GravaPastaNumerada(
                db, core::GeradorPasta::GeraNumeroPasta, l.cliente, core::DadosPasta({}, {}, {}, l.setor),
                [&](const QString& codigo, const QString& numero) {
                    folders::dados::inserePasta(db, colunasPasta(l, codigo, numero));
                    // Set only once the insert has succeeded; if the numbering calls this again
                    // with another number, the last one stays.
                    r.pasta = codigo + QLatin1Char('-') + numero;
                });
            if (!numerada) r.pasta.clear();
        } catch (const std::exception& e) {
            r.desfecho = DesfechoLancamento::ErroPasta;
            r.mensagem = QString::fromUtf8(e.what());
            r.pasta.clear();
            return r;
        }
        r.pastaNova = !r.pasta.isEmpty();
    }
    // Covers both a refused numbering and a loaded folder deleted since; an empty code skips the
    // query.
    if (r.pasta.isEmpty()
        || db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{QStringLiteral("p"), r.pasta}}).toInt() == 0) {
        r.desfecho = DesfechoLancamento::SemPasta;
        return r;
    }

    // The time sheet's checks and questions, before the transaction.
    core::FichaLancamentoRapido entrada = l.ficha;
    entrada.pasta = r.pasta;
    QString recusa;
    // This step may wait for the user, so no transaction is held open meanwhile. A null answer
    // leaves its reason in recusa.
    std::unique_ptr<core::FichaPreparada> ficha = fichas.prepara(db, entrada, recusa);
    if (!ficha) {
        r.desfecho = DesfechoLancamento::ErroComplemento;
        r.mensagem = recusa;
        return r;
    }

    // Declared outside the try so that the handler can still see the path of the stored copy.
    QString guardado;
    try {
        db::Transaction t(db);
        r.movimentacao = folders::InsereMovimentacao(db, colunasMovimentacao(db, l, r.pasta));
        if (!l.arquivo.trimmed().isEmpty() && QFileInfo(l.arquivo).isFile())
            guardado = InsereDocumentoGED(db, r.pasta, r.movimentacao, l.arquivo);
        r.ficha = ficha->grava(db, r.movimentacao);
        t.commit();
    } catch (const std::exception& e) {
        // Undoing the transaction takes back rows but not a file already copied, so the copy is
        // deleted here.
        if (!guardado.isEmpty()) QFile::remove(guardado);
        r.desfecho = DesfechoLancamento::ErroComplemento;
        r.mensagem = QString::fromUtf8(e.what());
        // Ids obtained inside the undone transaction point at nothing, so they go back to 0; pasta
        // and pastaNova keep their values.
        r.movimentacao = 0;
        r.ficha = 0;
        return r;
    }
    r.desfecho = DesfechoLancamento::Gravado;
    return r;
}

} // namespace lavrix::folders_quick
