/*
 * Hands the folder deletion a callback that clears theme rows by folder code and product rows by
 * numeric folder id.
 */
#include "folders/tabs/exclusaotemasprodutos.h"

#include "folders/record/exclusaopasta.h"

namespace lavrix::folders {

void registraExclusaoTemasProdutos()
{
    ParticipanteExclusaoPasta p;
    p.nome = QStringLiteral("temasprodutos");
    p.apaga = [](db::Database& db, const QString& pasta, int idPasta) {
        db.exec(QStringLiteral("DELETE FROM Rirod_ParecerTemasPastaAssoc WHERE Codigo_Comp = :pasta"),
                {{QStringLiteral("pasta"), pasta}});
        // Without a positive id only the theme rows are removed.
        if (idPasta <= 0) return;
        const db::Params id{{QStringLiteral("id"), idPasta}};
        // Service orders go first, because the subquery finds them through the product rows
        // deleted next.
        db.exec(QStringLiteral("DELETE FROM Rirod_Produto_OS WHERE id_pasta_produto IN "
                               "(SELECT id_pasta_produto FROM Rirod_Pasta_Produto WHERE id_pasta = :id)"),
                id);
        db.exec(QStringLiteral("DELETE FROM Rirod_Pasta_Produto WHERE id_pasta = :id"), id);
    };
    registraParticipanteExclusaoPasta(std::move(p));
}

} // namespace lavrix::folders
