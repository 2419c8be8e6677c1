#include "documents/rules/exclusaoged.h"

#include "documents/data/exclusaoged.h"
#include "documents/data/gravacaoged.h"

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
    const auto doDono = [&dono](const LigacaoDocumentoGed& l) { return l.tabela == dono.tabela && l.codigo == dono.codigo; };
    DesfechoExclusaoGed r;
    if (!dono.completo()) {
        // Search mode: another owner than the first one's refuses.
        bool varios = false;
        for (const LigacaoDocumentoGed& l : ligacoes)
            varios = varios || l.tabela != ligacoes.first().tabela || l.codigo != ligacoes.first().codigo;
        if (varios) {
            QStringList nomes;
            for (const LigacaoDocumentoGed& l : ligacoes) nomes << l.tabela + QLatin1Char(' ') + l.codigo;
            return {ExclusaoGed::Recusada, AvisoVariosVinculosGed(idDoc, nomes)};
        }
    } else if (std::any_of(ligacoes.cbegin(), ligacoes.cend(), [&](const LigacaoDocumentoGed& l) { return !doDono(l); })) {
        ApagaLigacoesDonoGed(db, idDoc, dono.tabela, dono.codigo);
        t.commit();
        return {ExclusaoGed::VinculoApagado, {}};
    }
    ApagaDocumentosGed(db, {idDoc});
    t.commit();
    return r;
}

} // namespace lavrix::documents
