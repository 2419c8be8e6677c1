#include "core/services/regrasperfil.h"

#include "core/serviceregistry.h"

#include <QHash>

namespace lavrix::core {

QString TipoRegraPerfil(int tipo)
{
    static const QHash<int, QString> chaves{
        {0, QStringLiteral("setor_custo")},     {1, QStringLiteral("advogado")},
        {2, QStringLiteral("unidade")},         {3, QStringLiteral("unidade_planta")},
        {4, QStringLiteral("tipo_demanda")},    {5, QStringLiteral("fase_projeto")},
        {6, QStringLiteral("prioridade")},      {7, QStringLiteral("possibilidade_perda")},
        {8, QStringLiteral("tribunal")},        {9, QStringLiteral("instancia")},
        {10, QStringLiteral("objeto")},         {11, QStringLiteral("causa_pedir")},
        {12, QStringLiteral("causa_real")},     {13, QStringLiteral("cod_mov")},
        {14, QStringLiteral("tipo_projeto")},   {15, QStringLiteral("rito")},
        {16, QStringLiteral("esfera")},         {18, QStringLiteral("classificacao_pasta")},
        {19, QStringLiteral("hierarquia")},
    };
    return chaves.value(tipo);
}

bool PermitePerfilRegra(const QString& chave, const QString& valor)
{
    RegrasPerfil* r = service<RegrasPerfil>();
    return !r || r->PermitePerfilRegra(chave, valor);
}

std::optional<QStringList> ValoresPerfilRegra(const QString& chave, bool somentePesquisa)
{
    RegrasPerfil* r = service<RegrasPerfil>();
    return r ? r->ValoresPerfilRegra(chave, somentePesquisa) : std::nullopt;
}

std::optional<RegrasPerfil::RegraCliente> RegraPerfilCliente()
{
    RegrasPerfil* r = service<RegrasPerfil>();
    return r ? r->RegraPerfilCliente() : std::nullopt;
}

db::SqlCondition WherePerfilRegra(const QString& campo, const QString& chave)
{
    const std::optional<QStringList> valores = ValoresPerfilRegra(chave, false);
    if (!valores) return {};
    QVariantList lista;
    for (const QString& v : *valores) lista << v;
    return db::SqlCondition::in(campo, lista);
}

} // namespace lavrix::core
