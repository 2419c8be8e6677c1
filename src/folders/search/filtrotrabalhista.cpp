#include "folders/search/filtrotrabalhista.h"

#include "platform/db/sqltext.h"

#include <QDate>
#include <stdexcept>

namespace lavrix::folders {

using db::SqlCondition;

namespace {

enum class Valor { Chave, Data, Indice, Texto, Contem };

struct Regra {
    const char* tabela; // the labour record or one of its lists
    const char* coluna;
    Valor valor;
    int tipoTestemunha = -1; // witnesses: 0 the claimant's, 1 the respondent's
};

const char* const kRegistro = "Rirod_Trabalhista";
const char* const kFuncoes = "Rirod_Trabalhista_Funcoes";
const char* const kTestemunhas = "Rirod_Trabalhista_Testemunhas";

Regra regra(CriterioTrabalhista c)
{
    using C = CriterioTrabalhista;
    switch (c) {
    case C::Funcao: return {kFuncoes, "codigo_funcao", Valor::Chave};
    case C::TipoContratacao: return {kRegistro, "codigo_tipo_contratacao", Valor::Chave};
    case C::Empregador: return {kRegistro, "codigo_empregador", Valor::Chave};
    case C::ContratoAtivo: return {kRegistro, "codigo_contratoativo", Valor::Chave};
    case C::Perito: return {kRegistro, "codigo_perito", Valor::Chave};
    case C::PeritoMedico: return {kRegistro, "codigo_peritomedico", Valor::Chave};
    case C::PeritoEngenheiro: return {kRegistro, "codigo_peritoengenheiro", Valor::Chave};
    case C::PeritoContabil: return {kRegistro, "codigo_peritocontabil", Valor::Chave};
    case C::Laudo: return {kRegistro, "codigo_laudo", Valor::Chave};
    case C::LaudoMedico: return {kRegistro, "codigo_laudomedico", Valor::Chave};
    case C::LaudoEngenheiro: return {kRegistro, "codigo_laudoengenheiro", Valor::Chave};
    case C::Caracterizacao: return {kRegistro, "codigo_caracterizacao", Valor::Chave};
    case C::CapacidadeLaboral: return {kRegistro, "codigo_capacidadelaboral", Valor::Chave};
    case C::JuizPrimeiraInstancia: return {kRegistro, "codigo_juiz_primeirainsta", Valor::Chave};
    case C::RelatorSegundaInstancia: return {kRegistro, "codigo_relator_segundainsta", Valor::Chave};
    case C::RelatorTS: return {kRegistro, "codigo_relator_TS", Valor::Chave};
    case C::RelatorSTF: return {kRegistro, "codigo_relator_STF", Valor::Chave};
    case C::DataAdmissao: return {kRegistro, "data_admissao", Valor::Data};
    case C::DataDemissao: return {kRegistro, "data_demissao", Valor::Data};
    case C::NumeroMatricula: return {kRegistro, "numero_matricula", Valor::Texto};
    case C::Nexo: return {kRegistro, "nexo", Valor::Indice};
    case C::Responsabilidade: return {kRegistro, "responsabilidade", Valor::Indice};
    case C::TestemunhaReclamadaNome: return {kTestemunhas, "nome", Valor::Contem, 1};
    case C::TestemunhaReclamadaCpf: return {kTestemunhas, "cpf", Valor::Contem, 1};
    case C::TestemunhaReclamanteNome: return {kTestemunhas, "nome", Valor::Contem, 0};
    case C::TestemunhaReclamanteCpf: return {kTestemunhas, "cpf", Valor::Contem, 0};
    case C::Setor: return {kFuncoes, "codigo_setor_trabalhista", Valor::Chave};
    case C::SubSetor: return {kFuncoes, "codigo_subsetor_trabalhista", Valor::Chave};
    case C::AgentesInsalubres: return {"Rirod_Trabalhista_AgentesInsalu", "codigo_agenteinsalubre", Valor::Chave};
    case C::AgentesPericulosos: return {"Rirod_Trabalhista_AgentesPeric", "codigo_agenteperic", Valor::Chave};
    }
    throw std::invalid_argument("labour criterion");
}

// The condition on the list's column (alias T) with its bound value.
SqlCondition condicao(const Regra& r, const QVariant& v, db::Dialect dialect)
{
    const QString coluna = QStringLiteral("T.") + QLatin1String(r.coluna);
    switch (r.valor) {
    case Valor::Chave: {
        bool ok = false;
        const qlonglong chave = v.toString().trimmed().toLongLong(&ok);
        if (!ok) throw std::invalid_argument("labour key");
        return SqlCondition::equals(coluna, chave);
    }
    case Valor::Indice: {
        bool ok = false;
        const int i = v.toInt(&ok);
        if (!ok || (i != 0 && i != 1)) throw std::invalid_argument("labour index");
        return SqlCondition::equals(coluna, i);
    }
    case Valor::Data: {
        const QDate d = v.toDate();
        if (!d.isValid()) throw std::invalid_argument("labour date");
        return SqlCondition(dialect.dateOf(coluna) + QStringLiteral(" = ?"), {d});
    }
    case Valor::Texto:
    case Valor::Contem: {
        // Compared as the firm's collation did: without regard to case or accents.
        // A "contains" takes the typed "%", "_" and "\" literally.
        const bool contem = r.valor == Valor::Contem;
        const QString t = contem ? QLatin1Char('%') + db::escapeLike(v.toString()) + QLatin1Char('%') : v.toString();
        if (v.toString().trimmed().isEmpty()) throw std::invalid_argument("labour text");
        SqlCondition c(QStringLiteral("fold(") + coluna +
                           (contem ? QStringLiteral(") LIKE ? ESCAPE '\\'") : QStringLiteral(") LIKE ?")),
                       {db::fold(t)});
        if (r.tipoTestemunha >= 0) c &= SqlCondition::equals(QStringLiteral("T.tipo"), r.tipoTestemunha);
        return c;
    }
    }
    throw std::invalid_argument("labour value");
}

} // namespace

SqlCondition MontaFiltroTrabalhista(const FiltroTrabalhista& filtro, db::Dialect dialect)
{
    try {
        QList<SqlCondition> clausulas;
        for (const auto& [criterio, valor] : filtro.criterios) {
            const Regra r = regra(criterio);
            const SqlCondition onde = condicao(r, valor, dialect);
            clausulas << SqlCondition(QStringLiteral("P.Codigo_Comp IN (SELECT T.codigo_comp FROM ") +
                                          QLatin1String(r.tabela) + QStringLiteral(" T WHERE ") + onde.positionalSql() +
                                          QLatin1Char(')'),
                                      onde.values());
        }
        return SqlCondition::allOf(clausulas);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace lavrix::folders
