#include "registries/rules/listasadvogado_regras.h"

#include "core/access/accesscodes.h"
#include "platform/text/texthelpers.h"

namespace lavrix::registries {

const RegraListaAdvogado& RegraDaLista(ListaAdvogado lista)
{
    namespace a = core::access;
    using ::lavrix::text::s;
    static const RegraListaAdvogado custos{
        QStringLiteral("Custos"),
        s("É necessário gravar as edições realizadas no advogado, antes de inserir os Custos."),
        s("É necessário gravar as edições realizadas no advogado, antes de apagar os Custos."),
        a::AdvogadoGravar, a::AdvogadoGravar, a::AdvogadoApagar, QStringLiteral("advogado")};
    static const RegraListaAdvogado cargos{
        s("Cargos e Salários"),
        s("É necessário gravar as edições realizadas no advogado, antes de inserir os Cargos e Salários."),
        s("É necessário gravar as edições realizadas no advogado, antes de apagar os Cargos e Salários."),
        a::AdvogadoCargoInserir, "", a::AdvogadoCargoApagar, QStringLiteral("advogado")};
    static const RegraListaAdvogado setores{
        QStringLiteral("Setores Alocados"),
        s("É necessário gravar as edições realizadas no advogado, antes de inserir os setores."),
        s("É necessário gravar as edições realizadas no advogado, antes de apagar o setor de custo."),
        a::AdvogadoGravar, a::AdvogadoGravar, a::AdvogadoApagar, QStringLiteral("Cod_Advogado")};
    // The hour values share the sectors' notices (their insert comes from a dropped client).
    static const RegraListaAdvogado valores{QStringLiteral("Valores"), setores.avisoInserir, setores.avisoApagar,
                                            "", "", "", QStringLiteral("Advogado")};
    switch (lista) {
    case ListaAdvogado::Custos: return custos;
    case ListaAdvogado::Cargos: return cargos;
    case ListaAdvogado::Setores: return setores;
    case ListaAdvogado::Valores: break;
    }
    return valores;
}

std::optional<QString> ConfereCusto(const QDate& data)
{
    if (!data.isValid()) return QStringLiteral("Informe a data a ser utilizada.");
    return std::nullopt;
}

std::optional<QString> ConfereCargo(const QDate& data, const QString& cargo, bool salarioInformado)
{
    if (!data.isValid() || cargo.trimmed().isEmpty() || !salarioInformado)
        return ::lavrix::text::s("Todos os campos são obrigatórios.");
    return std::nullopt;
}

} // namespace lavrix::registries
