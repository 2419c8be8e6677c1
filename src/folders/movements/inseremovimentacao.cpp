#include "folders/movements/inseremovimentacao.h"

#include "core/serviceregistry.h"
#include "core/session.h"

#include <QStringList>
#include <algorithm>
#include <stdexcept>

namespace lavrix::folders {

namespace {

// The columns a caller may give, as the table spells them.
const QStringList& colunasPermitidas()
{
    static const QStringList lista{
        QStringLiteral("Codigo_Comp"),   QStringLiteral("id_pasta"),         QStringLiteral("Data"),
        QStringLiteral("Data_Mov"),      QStringLiteral("Advogado"),         QStringLiteral("CodMov"),
        QStringLiteral("Descisao"),      QStringLiteral("Descricao"),        QStringLiteral("Valor"),
        QStringLiteral("MCliente"),      QStringLiteral("Documento"),        QStringLiteral("documento_criado"),
        QStringLiteral("faturada"),      QStringLiteral("Tribunal"),         QStringLiteral("Arquivado"),
        QStringLiteral("M_Distribuicao"), QStringLiteral("Prazo"),           QStringLiteral("Exportado"),
        QStringLiteral("prazo_origem"),  QStringLiteral("Obs_expl"),         QStringLiteral("Debite"),
        QStringLiteral("FichaT"),        QStringLiteral("moeda_correcao"),   QStringLiteral("Fatura"),
        QStringLiteral("D_Codigo"),      QStringLiteral("codigo_hist_Pluvo"), QStringLiteral("Valor_SaldoConta"),
        QStringLiteral("integracao"),    QStringLiteral("integracao_ident"), QStringLiteral("chaveSync")};
    return lista;
}

} // namespace

int InsereMovimentacao(db::Database& db, const QVariantMap& colunas, core::OrigemMovimentacao origem, const QString& usuario)
{
    QStringList nomes;
    QStringList marcas;
    db::Params params;
    for (auto it = colunas.begin(); it != colunas.end(); ++it) {
        const QStringList& permitidas = colunasPermitidas();
        const auto achada = std::find_if(permitidas.begin(), permitidas.end(), [&](const QString& c) {
            return c.compare(it.key(), Qt::CaseInsensitive) == 0;
        });
        if (achada == permitidas.end()) throw std::invalid_argument("Rirod_ProcMov: coluna desconhecida " + it.key().toStdString());
        const QString marca = QStringLiteral("c%1").arg(nomes.size());
        nomes << *achada;
        marcas << QLatin1Char(':') + marca;
        params.insert(marca, it.value());
    }
    if (colunas.value(QStringLiteral("Codigo_Comp")).toString().trimmed().isEmpty())
        throw std::invalid_argument("Rirod_ProcMov: Codigo_Comp obrigatório");

    db::Transaction t(db);
    const int ident = db.scalar(QStringLiteral("INSERT INTO Rirod_ProcMov (") + nomes.join(QStringLiteral(", ")) +
                                    QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) +
                                    QStringLiteral(") RETURNING Ident"),
                                params)
                          .toInt();
    if (auto* regras = core::service<core::RegrasMovimentacao>()) {
        const core::MovimentacaoInserida mov{ident, usuario.isEmpty() ? core::session().userCode : usuario, origem};
        if (!regras->AplicaRegras(db, mov)) return 0; // the transaction rolls back
    }
    t.commit();
    return ident;
}

} // namespace lavrix::folders
