/*
 * Decides how much of a document goes when a user deletes it. The links are read inside the
 * transaction, and the owner passed in chooses between refusing, dropping some links and deleting
 * the whole document. The two paths that write commit just before they return, and a refusal
 * returns before any delete call.
 */
#include "documents/rules/exclusaoged.h"

#include "documents/data/exclusaoged.h"
#include "documents/data/gravacaoged.h"
#include "documents/rules/nomesged.h"

#include <QStringList>
#include <algorithm>

namespace lavrix::documents {

QString AvisoVariosVinculosGed(int idDoc, const QStringList& vinculos)
{
    return QStringLiteral("Atenção! O arquivo com ID ") + QString::number(idDoc)
           + QStringLiteral(" possui mais de um vínculo no GED, portanto, só poderá ser excluído diretamente pelos menus onde há o vínculo.")
           + QLatin1Char('\r') + QStringLiteral("Esse arquivo está vinculado a ") + vinculos.join(QStringLiteral(", "))
           + QLatin1Char('\r') + QStringLiteral("O processo de exclusão está sendo cancelado a partir desse ponto.");
}

DesfechoExclusaoGed ApagaDocumentoOuVinculo(db::Database& db, int idDoc, const DonoExclusaoGed& dono)
{
    db::Transaction t(db);
    const QList<LigacaoDocumentoGed> ligacoes = LigacoesDocumentoGed(db, idDoc);
    // The owner kind is matched in either spelling of its backslashes.
    const QString tabelaDono = BarrasSimplesGed(dono.tabela);
    const auto doDono = [&](const LigacaoDocumentoGed& l) { return BarrasSimplesGed(l.tabela) == tabelaDono && l.codigo == dono.codigo; };
    DesfechoExclusaoGed r;
    // An owner lacking either its kind or its code counts as no owner and takes the search path.
    if (!dono.completo()) {
        // Search mode: another owner than the first one's refuses.
        bool varios = false;
        // Links are compared with the first one, so two links of the same owner still count as one
        // owner. The loop body is the only reader of first(), so a document without links passes
        // through and is deleted whole.
        for (const LigacaoDocumentoGed& l : ligacoes)
            varios = varios || BarrasSimplesGed(l.tabela) != BarrasSimplesGed(ligacoes.first().tabela)
                     || l.codigo != ligacoes.first().codigo;
        if (varios) {
            QStringList nomes;
            for (const LigacaoDocumentoGed& l : ligacoes) nomes << l.tabela + QLatin1Char(' ') + l.codigo;
            return {ExclusaoGed::Recusada, AvisoVariosVinculosGed(idDoc, nomes)};
        }
    } else if (std::any_of(ligacoes.cbegin(), ligacoes.cend(), [&](const LigacaoDocumentoGed& l) { return !doDono(l); })) {
        QList<int> doProprio;
        for (const LigacaoDocumentoGed& l : ligacoes)
            if (doDono(l)) doProprio << l.idLig;
        ApagaLigacoesGed(db, doProprio);
        t.commit();
        return {ExclusaoGed::VinculoApagado, {}};
    }
    // Reached when no foreign link was found, including when there are no links at all.
    ApagaDocumentosGed(db, {idDoc});
    t.commit();
    return r;
}

} // namespace lavrix::documents
