#include "folders/search/montapesquisapastas.h"

#include "folders/search/condicoespesquisa.h"
#include "folders/rules/diferencaspasta.h"
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "folders/movements/lancamentosmovimento.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/db/sqltext.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QPair>
#include <algorithm>

namespace lavrix::folders {

using db::SqlCondition;

bool preenchido(const QString& texto)
{
    for (const QChar ch : texto)
        if (!ch.isSpace() && ch != QLatin1Char('/') && ch != QLatin1Char('_')) return true;
    return false;
}

DataPesquisaInvalida::DataPesquisaInvalida(const QString& texto)
    : std::runtime_error(("invalid date " + texto).toStdString()), m_texto(texto)
{
}

QStringList codigosDaLista(const QString& listaMontapesquisa)
{
    QStringList out;
    for (QString s : listaMontapesquisa.split(QLatin1Char(','))) {
        s.remove(QLatin1Char('\''));
        s = s.trimmed();
        if (!s.isEmpty()) out << s;
    }
    return out;
}

std::optional<QDate> dataDigitada(const QString& texto)
{
    if (!preenchido(texto)) return std::nullopt;
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw DataPesquisaInvalida(texto);
    return d;
}

namespace {

using condicoes_pesquisa::S;
using condicoes_pesquisa::comeca;
using condicoes_pesquisa::contem;
using condicoes_pesquisa::contemDigitos;
using condicoes_pesquisa::contemTexto;
using condicoes_pesquisa::dias;
using condicoes_pesquisa::emSelecao;
using condicoes_pesquisa::envolve;
using condicoes_pesquisa::igual;
using condicoes_pesquisa::listaMontapesquisa;
using condicoes_pesquisa::naoVazios;
using condicoes_pesquisa::padrao;
using condicoes_pesquisa::periodo;
using condicoes_pesquisa::temDigito;
using condicoes_pesquisa::trigramas;
using condicoes_pesquisa::umDia;
using condicoes_pesquisa::umOuLista;
using condicoes_pesquisa::variantes;
using condicoes_pesquisa::Periodo;

} // namespace

MontaPesquisaPastas::MontaPesquisaPastas(const CriteriosPesquisa& criterios, ContextoPesquisa contexto,
                                         db::Dialect dialect)
    : c(criterios), m_ctx(std::move(contexto)), m_dialect(dialect)
{
}

SqlCondition MontaPesquisaPastas::regra(const QString& coluna, const char* chave) const
{
    if (!m_ctx.regraPerfil) return {};
    const std::optional<QStringList> valores = m_ctx.regraPerfil(QString::fromLatin1(chave));
    if (!valores) return {};
    return SqlCondition::in(coluna, variantes(*valores));
}

// ---------------------------------------------------------------- general

SqlCondition MontaPesquisaPastas::MontaWherePastas() const
{
    QList<SqlCondition> w;
    const bool campoLivre1Proprio = TemDiferenca(m_ctx.instalacao, DiferencaPasta::CampoLivre1Proprio);

    // Values the session fixes whatever the boxes hold.
    QString clienteIgual = c.clienteIgual;
    QString advogado = c.advogadosSelecionados.trimmed().isEmpty() ? c.advogado : c.advogadosSelecionados;
    if (!m_ctx.clienteVinculado.isEmpty()) clienteIgual = m_ctx.clienteVinculado;
    if (m_ctx.visitante) {
        clienteIgual = m_ctx.advogado;
        advogado = m_ctx.advogado;
        if (m_ctx.advogado.isEmpty()) w << S(QStringLiteral("1 = 0"));
    }
    const QString setor = m_ctx.setorFixo.isEmpty() ? c.setorCusto : m_ctx.setorFixo;
    const QString unidade = m_ctx.unidadeFixa.isEmpty() ? c.unidade : m_ctx.unidadeFixa;

    // 1, 2: groups of the client
    if (!c.grupoEconomico.isEmpty())
        w << S(QStringLiteral("P.Cliente IN (SELECT Codigo FROM Rirod_CliFor WHERE GrupoCli = ?)"), {c.grupoEconomico});
    const bool grupoFin = c.grupoFinanceiro.isValid() && !c.grupoFinanceiro.isNull() && !c.grupoFinanceiro.toString().isEmpty();
    const bool empreend = c.empreendimento.isValid() && !c.empreendimento.isNull() && !c.empreendimento.toString().isEmpty();
    if (grupoFin && empreend)
        w << S(QStringLiteral("P.Cliente IN (SELECT Codigo FROM Rirod_CliFor WHERE codigo_grupofinanceiro = ? "
                              "AND codigo_empreendimento = ?)"),
               {c.grupoFinanceiro, c.empreendimento});
    else if (grupoFin)
        w << S(QStringLiteral("P.Cliente IN (SELECT Codigo FROM Rirod_CliFor WHERE codigo_grupofinanceiro = ?)"),
               {c.grupoFinanceiro});
    else if (empreend)
        w << S(QStringLiteral("P.Cliente IN (SELECT Codigo FROM Rirod_CliFor WHERE codigo_empreendimento = ?)"),
               {c.empreendimento});
    // 3, 4
    if (!c.localArquivo.isEmpty()) w << igual(QStringLiteral("P.Local"), c.localArquivo);
    if (!c.volumePasta.isEmpty()) w << padrao(QStringLiteral("P.VolumePasta"), db::escapeLike(c.volumePasta));
    // 5 to 7: date ranges
    if (const Periodo p = periodo(c.dataEntrada)) w << dias(QStringLiteral("P.Dt_Cad"), *p);
    if (const Periodo p = periodo(c.dataFechamento)) w << dias(QStringLiteral("P.Dt_Saida"), *p);
    if (const Periodo p = periodo(c.dataRef)) w << dias(QStringLiteral("P.Dt_RefValor"), *p);
    // 8 to 10: synchronisation
    if (c.emSincronia) w << S(QStringLiteral("COALESCE(P.chaveSync, '') <> ''"));
    if (!c.pastaServidor.trimmed().isEmpty())
        w << S(QStringLiteral("P.Codigo_Comp IN (SELECT chave_local FROM Rirod_Sync_Vinculo WHERE chave_gerada = ?)"),
               {c.pastaServidor});
    if (const Periodo p = periodo(c.sincronia))
        w << envolve(QStringLiteral("P.Codigo_Comp IN (SELECT chave_local FROM Rirod_Sync_Vinculo WHERE "),
                     dias(QStringLiteral("atualizado"), *p), QStringLiteral(")"));
    // 11: client name, code prefix or code list, and co-litigant folders
    if (!c.clienteContenha.isEmpty()) {
        const QString t = c.clienteContenha;
        QList<SqlCondition> ou;
        // The client code prefix as the name: without regard to case.
        const SqlCondition nomes = contemTexto(QStringLiteral("Razao"), t) || contemTexto(QStringLiteral("Nome"), t);
        if (!t.contains(QLatin1Char(','))) {
            const SqlCondition prefixo = S(QStringLiteral("fold(Codigo) LIKE ? ESCAPE '\\'"),
                                           {db::fold(db::escapeLike(t) + QLatin1Char('%'))});
            ou << emSelecao(m_dialect, QStringLiteral("P.Cliente"), QStringLiteral("SELECT Codigo FROM Rirod_CliFor"),
                            nomes || prefixo);
            ou << emSelecao(m_dialect, QStringLiteral("P.Codigo_Comp"), QStringLiteral("SELECT Codigo_Comp FROM Rirod_Litis"),
                            S(QStringLiteral("fold(Cliente) LIKE ? ESCAPE '\\'"), {db::fold(db::escapeLike(t) + QLatin1Char('%'))}));
        } else {
            ou << emSelecao(m_dialect, QStringLiteral("P.Cliente"), QStringLiteral("SELECT Codigo FROM Rirod_CliFor"), nomes);
            ou << listaMontapesquisa(QStringLiteral("P.Cliente"), t);
            ou << emSelecao(m_dialect, QStringLiteral("P.Codigo_Comp"), QStringLiteral("SELECT Codigo_Comp FROM Rirod_Litis"),
                            listaMontapesquisa(QStringLiteral("Cliente"), t, false));
        }
        w << SqlCondition::anyOf(ou);
    }
    // 12: client codes, and co-litigant folders
    if (!clienteIgual.isEmpty()) {
        const SqlCondition cli = listaMontapesquisa(QStringLiteral("P.Cliente"), clienteIgual, false);
        const SqlCondition litis = emSelecao(m_dialect, QStringLiteral("P.Codigo_Comp"),
                                             QStringLiteral("SELECT Codigo_Comp FROM Rirod_Litis"),
                                             listaMontapesquisa(QStringLiteral("Cliente"), clienteIgual, false));
        w << (cli.isEmpty() ? S(QStringLiteral("1 = 0")) : (cli || litis));
    }
    // 13, 14: description, other party (by sound when asked)
    if (!c.descricaoContenha.isEmpty()) w << contemTexto(QStringLiteral("P.Descricao"), c.descricaoContenha);
    if (!c.outraParteContenha.isEmpty()) {
        if (c.pesquisaFonetica)
            w << S(QStringLiteral("Soundex(P.OutraParte) = Soundex(?)"), {c.outraParteContenha});
        else
            w << contemTexto(QStringLiteral("P.OutraParte"), c.outraParteContenha);
    }
    // 15 to 17: folder code
    if (!c.pastaExata.isEmpty()) w << igual(QStringLiteral("P.Codigo_Comp"), c.pastaExata.trimmed());
    if (!c.pastaContenha.isEmpty()) w << contem(QStringLiteral("P.Codigo_Comp"), c.pastaContenha);
    if (!c.pastaComeceCom.isEmpty()) w << comeca(QStringLiteral("P.Codigo_Comp"), c.pastaComeceCom);
    // 18, 19: folders created from new distributions
    if (c.novasDistribuicoes) w << S(QStringLiteral("P.data_nova_distribuicao IS NOT NULL"));
    if (const Periodo p = periodo(c.criacaoDistribuicao)) w << dias(QStringLiteral("P.data_nova_distribuicao"), *p);
    // 20: single rite
    if (!c.rito.isEmpty()) w << igual(QStringLiteral("P.Rito"), c.rito);
    // 21: signing lawyer
    if (!c.advogadoAssinante.isEmpty())
        w << S(QStringLiteral("P.Codigo_Comp IN (SELECT Codigo_Comp FROM Rirod_PASTAS_ADV WHERE Codigo = ?)"),
               {c.advogadoAssinante});
    // 22: the client's own reference
    if (!c.refCliente.isEmpty()) {
        switch (c.modoRefCliente) {
        case ModoRefCliente::IniciaCom: w << comeca(QStringLiteral("P.RefCliente"), c.refCliente); break;
        case ModoRefCliente::Igual: w << igual(QStringLiteral("P.RefCliente"), c.refCliente); break;
        case ModoRefCliente::Contem: w << contem(QStringLiteral("P.RefCliente"), c.refCliente); break;
        }
    }
    // 23: contract
    if (!c.contrato.isEmpty())
        w << (c.contrato.contains(QLatin1Char(',')) ? listaMontapesquisa(QStringLiteral("P.Contrato"), c.contrato)
                                                   : padrao(QStringLiteral("P.Contrato"), db::escapeLike(c.contrato)));
    // 24, 25: statuses
    if (!c.statusPasta.isEmpty() && c.statusPasta != QLatin1String("Todos"))
        w << igual(QStringLiteral("P.Status"), c.statusPasta);
    if (!c.statusProcesso.isEmpty())
        w << igual(QStringLiteral("P.StatusPrc"),
                   c.statusProcesso == QStringLiteral("Não aplicável") ? QStringLiteral("ND") : c.statusProcesso);
    // 26: identifier account
    if (!c.contaClienteContenha.isEmpty()) w << umOuLista(QStringLiteral("P.PRConta"), c.contaClienteContenha);
    // 27: cost sector
    if (!setor.isEmpty())
        w << comeca(QStringLiteral("P.Setor"), setor);
    else
        w << regra(QStringLiteral("P.Setor"), "setor_custo");
    // 28, 29: process and protocol numbers of the folder
    for (int i = 0; i < 4; ++i)
        if (!c.numeroInstancia[i].isEmpty())
            w << igual(QStringLiteral("P.NumPrc%1").arg(i + 1), c.numeroInstancia[i]);
    if (!c.protocolo3.isEmpty()) w << contem(QStringLiteral("P.NumProto_3"), c.protocolo3);
    if (!c.protocolo4.isEmpty()) w << contem(QStringLiteral("P.NumProto_4"), c.protocolo4);
    // 30, 31: legal opinions
    w << legislacaoEPareceres();
    // 32
    if (!c.advOutraParteContenha.isEmpty()) w << contemTexto(QStringLiteral("P.ADV_OUTRAPARTE"), c.advOutraParteContenha);
    // 33 to 35: lawyers
    if (!advogado.isEmpty())
        w << umOuLista(QStringLiteral("P.Advogado"), advogado);
    else
        w << regra(QStringLiteral("P.Advogado"), "advogado");
    if (!c.advogadoSocio.isEmpty()) w << igual(QStringLiteral("P.AdvogadoSocio"), c.advogadoSocio);
    if (!c.escritorio.isEmpty()) w << igual(QStringLiteral("P.Escritorio"), c.escritorio);
    // 36, 37: classification, court
    if (c.classificacao.isValid() && !c.classificacao.isNull() && !c.classificacao.toString().isEmpty())
        w << igual(QStringLiteral("P.P_ID_CLP_ID"), c.classificacao);
    else
        w << regra(QStringLiteral("P.P_ID_CLP_ID"), "classificacao_pasta");
    if (!c.tribunal.isEmpty())
        w << igual(QStringLiteral("P.Tribunal"), c.tribunal);
    else
        w << regra(QStringLiteral("P.Tribunal"), "tribunal");
    // 38, 39: notes
    if (!c.observacaoContenha.trimmed().isEmpty()) w << contemTexto(QStringLiteral("P.Obs"), c.observacaoContenha);
    if (TemDiferenca(m_ctx.instalacao, DiferencaPasta::PesquisaAssunto))
        for (const QString& palavra : c.assuntoTermos.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            w << contemTexto(QStringLiteral("P.Obs"), palavra);
    // 40
    if (!c.litisconsorcioContenha.trimmed().isEmpty())
        w << contemTexto(QStringLiteral("P.litisconsorcio"), c.litisconsorcioContenha);
    // 41 to 45: type, priority, hierarchy, type and rite lists
    const QString tipo = !c.tipoProcesso.isEmpty() ? c.tipoProcesso : c.tipoProcessoPareceres;
    if (!tipo.isEmpty())
        w << igual(QStringLiteral("P.TipoP"), tipo);
    else
        w << regra(QStringLiteral("P.TipoP"), "tipo_projeto");
    if (c.prioridade.isValid() && !c.prioridade.isNull() && !c.prioridade.toString().isEmpty())
        w << igual(QStringLiteral("P.Id_PrioridadeProc"), c.prioridade);
    else
        w << regra(QStringLiteral("P.Id_PrioridadeProc"), "prioridade");
    if (c.hierarquia.isValid() && !c.hierarquia.isNull() && !c.hierarquia.toString().isEmpty())
        w << igual(QStringLiteral("P.Id_Hierarquia"), c.hierarquia);
    else
        w << regra(QStringLiteral("P.Id_Hierarquia"), "hierarquia");
    if (const QStringList t = naoVazios(c.tiposProcessoSelecionados); !t.isEmpty())
        w << SqlCondition::in(QStringLiteral("P.TipoP"), variantes(t));
    if (const QStringList r = naoVazios(c.ritosSelecionados); !r.isEmpty())
        w << SqlCondition::in(QStringLiteral("P.Rito"), variantes(r));
    else
        w << regra(QStringLiteral("P.Rito"), "rito");
    // 46 to 49: type not containing, loans, annotation
    if (!c.tipoNaoContenha.isEmpty())
        w << envolve(QStringLiteral("(P.TipoP IS NULL OR P.TipoP NOT IN (SELECT Codigo FROM Rirod_TipoP WHERE "),
                     contemTexto(QStringLiteral("Descricao"), c.tipoNaoContenha), QStringLiteral("))"));
    if (c.somenteEmprestadas) w << S(QStringLiteral("P.emprestada = 1"));
    if (!c.pessoaEmprestimo.isEmpty() || preenchido(c.dataRetirada) || preenchido(c.dataDevolucao)) {
        QList<SqlCondition> e;
        if (!c.pessoaEmprestimo.isEmpty()) e << igual(QStringLiteral("pessoal"), c.pessoaEmprestimo);
        if (const auto d = dataDigitada(c.dataRetirada)) e << umDia(QStringLiteral("data_retirada"), *d);
        if (const auto d = dataDigitada(c.dataDevolucao)) e << umDia(QStringLiteral("data_devolucao"), *d);
        if (c.somenteEmprestadas) e << S(QStringLiteral("data_devolucao IS NULL"));
        w << envolve(QStringLiteral("P.Codigo_Comp IN (SELECT codigo_comp FROM Rirod_pasta_fisica_emp WHERE "),
                     SqlCondition::allOf(e), QStringLiteral(")"));
    }
    if (!c.anotacaoContenha.trimmed().isEmpty())
        w << contemTexto(QStringLiteral("P.Anotacao_relatorio"), c.anotacaoContenha);
    // 50 to 52: demand type, sphere, phase
    if (!c.statusCliente.isEmpty())
        w << igual(QStringLiteral("P.TipoDemanda"), c.statusCliente);
    else
        w << regra(QStringLiteral("P.TipoDemanda"), "tipo_demanda");
    if (!c.esfera.isEmpty())
        w << igual(QStringLiteral("P.esfera"), c.esfera);
    else
        w << regra(QStringLiteral("P.esfera"), "esfera");
    const QString fase = c.fasesSelecionadas.trimmed().isEmpty() ? c.fase : c.fasesSelecionadas;
    if (!fase.isEmpty())
        w << umOuLista(QStringLiteral("P.FaseP"), fase);
    else
        w << regra(QStringLiteral("P.FaseP"), "fase_projeto");
    // 53, 54: robot rule, object description
    if (c.semRegraVigilo)
        w << S(QStringLiteral("COALESCE(P.Cod_Regra, 0) = 0"));
    else if (c.regraVigilo.isValid() && !c.regraVigilo.isNull() && !c.regraVigilo.toString().isEmpty())
        w << igual(QStringLiteral("P.Cod_Regra"), c.regraVigilo.toInt());
    if (!c.objetoDescritivo.isEmpty()) w << contemTexto(QStringLiteral("P.objeto_desc"), c.objetoDescritivo);
    // 55: value of the cause (left out when it does not read as a number)
    if (!c.valor1.isEmpty()) {
        const std::optional<Currency> a = Currency::parseBr(c.valor1);
        const std::optional<Currency> b = Currency::parseBr(c.valor2);
        if (a) {
            const QVariant va = QVariant::fromValue(a->rounded(2));
            switch (c.filtroValor) {
            case FiltroValor::Entre:
                if (b && !c.valor2.isEmpty())
                    w << S(QStringLiteral("P.ValorCausa BETWEEN ? AND ?"), {va, QVariant::fromValue(b->rounded(2))});
                break;
            case FiltroValor::MaiorQue: w << S(QStringLiteral("P.ValorCausa > ?"), {va}); break;
            case FiltroValor::MenorQue: w << S(QStringLiteral("P.ValorCausa < ?"), {va}); break;
            case FiltroValor::MaiorOuIgual: w << S(QStringLiteral("P.ValorCausa >= ?"), {va}); break;
            case FiltroValor::MenorOuIgual: w << S(QStringLiteral("P.ValorCausa <= ?"), {va}); break;
            }
        }
    }
    // 56, 57: unit, instance, plant
    if (!unidade.isEmpty()) {
        const SqlCondition u = comeca(QStringLiteral("P.Unidade"), unidade);
        w << (c.consideraSemUnidade ? (u || S(QStringLiteral("COALESCE(P.Unidade, '') = ''"))) : u);
    } else {
        w << regra(QStringLiteral("P.Unidade"), "unidade");
    }
    w << regra(QStringLiteral("P.Instancia"), "instancia");
    w << regra(QStringLiteral("P.Planta"), "unidade_planta");
    // 58
    if (c.emprestada) w << S(QStringLiteral("P.emprestada = 1"));
    // 59, 60: objects and lawsuits per instance
    w << MontaFiltroObjetos();
    const SqlCondition distribuicao = MontaFiltroDistribuicao();
    if (!distribuicao.isEmpty()) {
        w << distribuicao;
    } else if (!c.numeroProcessoContenha.isEmpty()) {
        const QString t = c.numeroProcessoContenha;
        QList<SqlCondition> ou;
        QList<QPair<QString, QString>> termos{{QStringLiteral("NumPrc1 NumPrc2 NumPrc3 NumPrc4"), t}};
        for (int i = 1; i <= 4; ++i) ou << contem(QStringLiteral("P.NumPrc%1").arg(i), t);
        if (c.somenteNumeros && !db::soNumeros(t).isEmpty()) {
            ou << contemDigitos(QStringLiteral("P.NumPrc1_Sonumeros"), db::soNumeros(t));
            termos << QPair<QString, QString>(QStringLiteral("NumPrc1_Sonumeros"), db::soNumeros(t));
        }
        w << (trigramas(m_dialect, QStringLiteral("P.id_pasta"), QStringLiteral("Rirod_Pastas_NumPrc"), termos) &&
              SqlCondition::anyOf(ou));
    }
    // 61: labour and phase-history filters
    w << MontaFiltroTrabalhista(c.filtroTrabalhista, m_dialect) << c.filtroHistoricoFase;
    // 62 to 65: free fields and formats
    if (!c.camposLivres[0].isEmpty())
        w << (campoLivre1Proprio ? S(QStringLiteral("fold(P.Config1) LIKE ? ESCAPE '\\'"),
                                     {db::fold(db::escapeLike(c.camposLivres[0]) + QLatin1Char('%'))})
                                 : contemTexto(QStringLiteral("P.Config1"), c.camposLivres[0]));
    for (int i = 1; i < 3; ++i)
        if (!c.camposLivres[i].isEmpty()) w << contemTexto(QStringLiteral("P.Config%1").arg(i + 1), c.camposLivres[i]);
    if (c.formato.isValid() && !c.formato.isNull() && !c.formato.toString().isEmpty())
        w << igual(QStringLiteral("P.codigo_formato"), c.formato.toInt());
    for (int i = 0; i < 15; ++i)
        if (c.formatoVisivel[i] && !c.valoresFormato[i].isEmpty())
            w << contemTexto(QStringLiteral("P.valor_formato_%1").arg(i + 1), c.valoresFormato[i]);
    // 66, 67
    if (c.somenteLitis) w << S(QStringLiteral("P.Litis = 1"));
    if (!c.comarca.isEmpty() && !m_ctx.usaNovaDistribuicao) w << igual(QStringLiteral("P.Comarca"), c.comarca);
    // 68: confidential folders only for their lawyers (an empty lawyer code matches nothing)
    if (m_ctx.usaPastaConfidencial && !m_ctx.acessoConfidencial) {
        if (m_ctx.advogado.isEmpty())
            w << S(QStringLiteral("COALESCE(P.pasta_confidencial, 0) = 0"));
        else
            w << S(QStringLiteral("(COALESCE(P.pasta_confidencial, 0) = 0 OR P.Advogado = ? OR P.AdvogadoSocio = ? "
                                  "OR P.Codigo_Comp IN (SELECT A.Codigo_Comp FROM Rirod_PASTAS_ADV A WHERE A.Codigo = ?))"),
                   {m_ctx.advogado, m_ctx.advogado, m_ctx.advogado});
    }
    // 69: other party or co-litigant name
    if (!c.outraParteLitisContenha.isEmpty()) {
        const QString t = db::fold(QLatin1Char('%') + db::escapeLike(c.outraParteLitisContenha) + QLatin1Char('%'));
        w << S(QStringLiteral("P.Codigo_Comp IN (SELECT A.Codigo_Comp FROM Rirod_Litis B "
                              "JOIN Rirod_Pastas A ON A.Codigo_Comp = B.Codigo_Comp "
                              "LEFT JOIN Rirod_CliFor C ON B.Cliente = C.Codigo "
                              "WHERE fold(C.Nome) LIKE ? ESCAPE '\\' OR fold(A.OutraParte) LIKE ? ESCAPE '\\' "
                              "UNION ALL SELECT A.Codigo_Comp FROM Rirod_Litis_NaoCliente C "
                              "JOIN Rirod_Pastas A ON A.Codigo_Comp = C.Codigo_Comp "
                              "WHERE fold(C.Nome) LIKE ? ESCAPE '\\' OR fold(A.OutraParte) LIKE ? ESCAPE '\\')"),
               {t, t, t, t});
    }
    // 70 to 75: flags, correspondent, workflow, parties
    if (c.processoDigital) w << S(QStringLiteral("P.PrcDigital = 1"));
    if (c.processoEstrategico) w << S(QStringLiteral("P.PrcEstrategico = 1"));
    if (c.valorInestimavel) w << S(QStringLiteral("P.ValorInestimavel = 1"));
    if (!c.advogadoCooperador.isEmpty()) w << igual(QStringLiteral("P.advcorresp"), c.advogadoCooperador);
    if (c.statusWorkflow.isValid() && !c.statusWorkflow.isNull() && !c.statusWorkflow.toString().isEmpty())
        w << igual(QStringLiteral("P.PA_Workflowstatus"), c.statusWorkflow);
    if (!c.subStatusWorkflow.isEmpty()) w << padrao(QStringLiteral("P.PA_WSub_Descricao"), db::escapeLike(c.subStatusWorkflow));
    if (!c.parteEnvolvida.isEmpty()) w << padrao(QStringLiteral("P.Cod_ParteEnvolvida"), db::escapeLike(c.parteEnvolvida));
    if (!c.parteContraria.trimmed().isEmpty()) w << contemTexto(QStringLiteral("P.ParteContraria"), c.parteContraria);
    // 76: workflow deadline kept or missed (the current step's exit, or now)
    if (c.tempoWorkflow != TempoWorkflow::Nenhum) {
        const QString saida = QStringLiteral("COALESCE((SELECT MAX(HWF.data_saida) FROM Rirod_Pastas_workflow_Hist HWF "
                                             "WHERE HWF.pasta = P.Codigo_Comp AND HWF.atual = 1), %1)")
                                  .arg(m_dialect.now());
        w << S(c.tempoWorkflow == TempoWorkflow::Atrasado
                   ? saida + QStringLiteral(" > P.PA_Work_datalimite")
                   : QStringLiteral("P.PA_Work_datalimite IS NOT NULL AND ") + saida +
                         QStringLiteral(" < P.PA_Work_datalimite"));
    }
    return SqlCondition::allOf(w);
}

SqlCondition MontaPesquisaPastas::legislacaoEPareceres() const
{
    QList<SqlCondition> w;
    const QString emPareceres = QStringLiteral("P.Codigo_Comp IN (SELECT Codigo_Comp FROM Rirod_Pareceres WHERE ");
    // 30: numbers of the legal opinion (integer columns take the digits)
    struct Numero {
        const char* coluna;
        const QString& valor;
        bool inteiro;
    };
    const Numero numeros[] = {{"Numero", c.parecerNumero, false},       {"ART_Numero", c.artNumero, true},
                              {"ART_Letra", c.artLetra, false},         {"ART_NumeroLetra", c.artNumeroLetra, false},
                              {"PAR_Numero", c.parNumero, true},        {"PAR_Letra", c.parLetra, false},
                              {"INC_Numero", c.incNumero, true},        {"INC_Letra", c.incLetra, false},
                              {"ALINEA_Numero", c.alineaNumero, true},  {"ALINEA_Letra", c.alineaLetra, false}};
    for (const Numero& n : numeros) {
        if (n.valor.trimmed().isEmpty()) continue;
        if (n.inteiro) {
            const QString d = db::soNumeros(n.valor);
            w << (d.isEmpty() ? S(QStringLiteral("1 = 0"))
                              : S(emPareceres + QString::fromLatin1(n.coluna) + QStringLiteral(" = ?)"), {d.toLongLong()}));
        } else {
            w << S(emPareceres + QString::fromLatin1(n.coluna) + QStringLiteral(" = ?)"), {n.valor});
        }
    }
    // 31: legislation, keywords, spheres and themes
    const QStringList legislacoes = naoVazios(c.legislacoesSelecionadas);
    if (!c.legislacao.isEmpty())
        w << S(emPareceres + QStringLiteral("Legislacao = ?)"), {c.legislacao});
    if (m_ctx.pastaParecerTema) {
        if (!c.esferaParecer.isEmpty())
            w << S(emPareceres + QStringLiteral("Id IN (SELECT P_Id FROM Rirod_ParecerEsferasAssoc WHERE E_Id IN "
                                                "(SELECT E_Id FROM Rirod_Esfera WHERE fold(Descricao) = fold(?))))"),
                   {c.esferaParecer});
        else if (const QStringList e = naoVazios(c.esferasSelecionadas); !e.isEmpty())
            w << envolve(emPareceres + QStringLiteral("Id IN (SELECT P_Id FROM Rirod_ParecerEsferasAssoc WHERE "),
                         SqlCondition::in(QStringLiteral("E_Id"), [&] {
                             QVariantList v;
                             for (const QString& s : e) v << s.toLongLong();
                             return v;
                         }()),
                         QStringLiteral("))"));
        if (c.legislacao.isEmpty() && !legislacoes.isEmpty())
            w << envolve(emPareceres, SqlCondition::in(QStringLiteral("Legislacao"), variantes(legislacoes)),
                         QStringLiteral(")"));
        // A folder must carry every chosen theme of each level.
        const std::pair<const char*, const QStringList*> niveis[] = {
            {"PTA_IdRamo", &c.ramosSelecionados},   {"PTA_IdGrupo", &c.gruposSelecionados},
            {"PTA_IdObjeto", &c.objetosTemaSelecionados}, {"PTA_IdTese", &c.tesesSelecionadas},
            {"PTA_IdTeseEspecifica", &c.tesesEspecificasSelecionadas}};
        for (const auto& [coluna, ids] : niveis)
            for (const QString& id : naoVazios(*ids))
                w << S(QStringLiteral("EXISTS (SELECT 1 FROM Rirod_ParecerTemasPastaAssoc PTPA WHERE PTPA.") +
                           QString::fromLatin1(coluna) + QStringLiteral(" = ? AND PTPA.Codigo_Comp = P.Codigo_Comp)"),
                       {id.toLongLong()});
    } else {
        if (c.legislacao.isEmpty())
            for (const QString& l : legislacoes) w << S(emPareceres + QStringLiteral("Legislacao = ?)"), {l});
        if (!c.palavraChave.isEmpty())
            w << envolve(emPareceres, contemTexto(QStringLiteral("PalavrasChaves"), c.palavraChave), QStringLiteral(")"));
        else
            for (const QString& p : naoVazios(c.palavrasChaveSelecionadas))
                w << envolve(emPareceres, contemTexto(QStringLiteral("PalavrasChaves"), p), QStringLiteral(")"));
    }
    return SqlCondition::allOf(w);
}

// ---------------------------------------------------------------- statement

ConsultaPastas MontaPesquisaPastas::monta() const
{
    ConsultaPastas r;
    const SqlCondition geral = MontaWherePastas();
    r.geralVazio = geral.isEmpty();
    bool invalidas = false;
    const SqlCondition movimentos = MontaJoinMovimentacoes(&invalidas);
    r.datasMovimentoInvalidas = invalidas;
    r.semCondicao = r.geralVazio && movimentos.isEmpty();
    const SqlCondition formulario =
        m_ctx.registrosPastasNiveis ? igual(QStringLiteral("P.IDForm"), m_ctx.idForm) : SqlCondition();

    SqlCondition criterios;
    if (c.relacionamento) {
        // The matches, the principals of matching dependents and the
        // dependents of matching principals.
        const SqlCondition x = geral && formulario;
        const QString t = x.isEmpty() ? QStringLiteral("1 = 1") : x.positionalSql();
        QVariantList v = x.values();
        v << x.values() << x.values();
        criterios = S(QStringLiteral("P.Codigo_Comp IN (SELECT P.Codigo_Comp FROM Rirod_Pastas P WHERE ") + t +
                          QStringLiteral(" UNION SELECT L.Principal FROM Rirod_ProcLink L JOIN Rirod_Pastas P "
                                         "ON P.Codigo_Comp = L.Apenso WHERE ") +
                          t +
                          QStringLiteral(" UNION SELECT L.Apenso FROM Rirod_ProcLink L JOIN Rirod_Pastas P "
                                         "ON P.Codigo_Comp = L.Principal WHERE ") +
                          t + QStringLiteral(")"),
                      v);
        r.codigoM = QStringLiteral("COALESCE((SELECT MIN(PL.Principal) FROM Rirod_ProcLink PL "
                                   "WHERE PL.Apenso = P.Codigo_Comp AND PL.Principal <> ''), P.Codigo_Comp)");
    } else {
        criterios = geral;
        const QStringList ultimas = codigosDaLista(c.ultimasInseridas);
        if (c.exibeUltimas && !ultimas.isEmpty()) {
            const SqlCondition inseridas = SqlCondition::in(QStringLiteral("P.Codigo_Comp"), variantes(ultimas));
            bool juntaE = r.geralVazio;
            if (TemDiferenca(m_ctx.instalacao, DiferencaPasta::PesquisaUltimasPeloStatusProcesso)) juntaE = !c.statusProcesso.isEmpty();
            criterios = juntaE ? (geral && inseridas) : (geral || inseridas);
        }
        criterios = formulario && criterios;
    }

    // The client-profile rule restricts the client column; a typed code
    // outside it finds nothing.
    SqlCondition regraCliente;
    if (m_ctx.regraCliente) {
        if (const auto rc = m_ctx.regraCliente()) {
            const auto& [codigos, negada] = *rc;
            QStringList digitados = codigosDaLista(m_ctx.clienteVinculado.isEmpty() ? c.clienteIgual : m_ctx.clienteVinculado);
            if (c.clienteContenha.contains(QLatin1Char(','))) digitados << codigosDaLista(c.clienteContenha);
            for (const QString& d : digitados)
                if (codigos.contains(d) == negada) r.clienteForaDaRegra = true;
            const SqlCondition em = SqlCondition::in(QStringLiteral("P.Cliente"), variantes(codigos));
            regraCliente = negada ? (codigos.isEmpty() ? SqlCondition() : em.negated()) : em;
            if (r.clienteForaDaRegra) regraCliente = S(QStringLiteral("1 = 0"));
        }
    }
    const SqlCondition seguranca = m_ctx.seguranca ? m_ctx.seguranca() : SqlCondition();
    r.condicao = SqlCondition::allOf({criterios, movimentos, regraCliente, seguranca});
    return r;
}

// ---------------------------------------------------------------- session

ContextoPesquisa contextoDaSessao()
{
    const core::Session& s = core::session();
    core::TDatam_Ger& dm = core::datamGer();
    ContextoPesquisa ctx;
    ctx.usuario = s.userCode;
    ctx.advogado = s.lawyerCode;
    ctx.clienteVinculado = s.clientCode;
    ctx.visitante = core::VerificaAcesso(core::access::Visitante, false);
    ctx.acessoConfidencial = core::VerificaAcesso(core::access::PastaConfidencial, false);
    ctx.instalacao = dm.instalacao();
    if (dm.sistemaAberto()) {
        ctx.usaNovaDistribuicao = dm.sistemaLogico(QStringLiteral("usa_nova_distribuicao"));
        ctx.varaSeparada = dm.sistemaLogico(QStringLiteral("vara_separada"));
        ctx.usaPastaConfidencial = dm.sistemaLogico(QStringLiteral("usa_pasta_confidencial"));
        if (dm.sistemaLogico(QStringLiteral("Limitar_Acesso_setor")) &&
            !core::VerificaAcesso(core::access::ExcecaoLimiteSetor, false) && !s.lawyerCode.isEmpty()) {
            ctx.setorFixo = SetorDoAdvogado(core::database(), s.lawyerCode);
        }
        if (dm.sistemaLogico(QStringLiteral("RestringeUsuarioUnidade")) && !s.allUnits) ctx.unidadeFixa = s.unit;
    }
    ctx.registrosPastasNiveis = dm.LeParametroLogico(QStringLiteral("RegistrosPastasNiveis"));
    ctx.retiraCaracteresProcesso = dm.LeParametroLogico(QStringLiteral("RetiraCaracteresProcesso"));
    ctx.pastaParecerTema = dm.LeParametroLogico(QStringLiteral("PastaParecerTema"));
    ctx.regraPerfil = [](const QString& chave) { return core::ValoresPerfilRegra(chave, true); };
    ctx.regraCliente = []() -> std::optional<QPair<QStringList, bool>> {
        const auto r = core::RegraPerfilCliente();
        if (!r) return std::nullopt;
        return QPair<QStringList, bool>(r->codigos, r->negada);
    };
    ctx.seguranca = [] { return core::CondicaoVisibilidadePastas(QStringLiteral("P")); };
    return ctx;
}

} // namespace lavrix::folders
