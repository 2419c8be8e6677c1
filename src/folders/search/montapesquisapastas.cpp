#include "folders/search/montapesquisapastas.h"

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

SqlCondition S(const QString& sql, const QVariantList& values = {}) { return SqlCondition(sql, values); }

// prefix + the condition's text ("1 = 1" when empty) + suffix, with its values.
SqlCondition envolve(const QString& prefixo, const SqlCondition& dentro, const QString& sufixo)
{
    if (dentro.isEmpty()) return S(prefixo + QStringLiteral("1 = 1") + sufixo);
    return S(prefixo + dentro.positionalSql() + sufixo, dentro.values());
}

// "coluna IN (sub-select)" of a sub-select that narrows the folders. On
// PostgreSQL it is written "coluna = ANY (ARRAY(sub-select))": the
// sub-select runs first and the column's index reads its few keys, where
// the planner would otherwise hash the sub-select and scan every folder
// (and an OR with another indexed condition can still use both indexes).
// SQLite drives the IN from the sub-select by itself.
SqlCondition emSelecao(db::Dialect dialect, const QString& coluna, const QString& select, const SqlCondition& onde)
{
    if (dialect.engine() == db::Engine::SQLite)
        return envolve(coluna + QStringLiteral(" IN (") + select + QStringLiteral(" WHERE "), onde, QStringLiteral(")"));
    return envolve(coluna + QStringLiteral(" = ANY (ARRAY(") + select + QStringLiteral(" WHERE "), onde, QStringLiteral("))"));
}

// A LIKE pattern compared as every text: without regard to case or accents.
SqlCondition padrao(const QString& coluna, const QString& padraoLike)
{
    return S(QStringLiteral("fold(") + coluna + QStringLiteral(") LIKE ? ESCAPE '\\'"), {db::fold(padraoLike)});
}
// Case- and accent-insensitive "contains" of a typed text.
SqlCondition contemTexto(const QString& coluna, const QString& t)
{
    return padrao(coluna, QLatin1Char('%') + db::escapeLike(t) + QLatin1Char('%'));
}
// "contains" and "starts with" of codes and numbers, compared as every text
// ("airr" finds "AIRR-100-...").
SqlCondition contem(const QString& coluna, const QString& t) { return contemTexto(coluna, t); }
// "contains" of a digits-only column (no case to fold; its index reads the
// column as it is).
SqlCondition contemDigitos(const QString& coluna, const QString& digitos)
{
    return S(coluna + QStringLiteral(" LIKE ? ESCAPE '\\'"), {QLatin1Char('%') + db::escapeLike(digitos) + QLatin1Char('%')});
}
SqlCondition comeca(const QString& coluna, const QString& t) { return padrao(coluna, db::escapeLike(t) + QLatin1Char('%')); }
SqlCondition igual(const QString& coluna, const QVariant& v) { return SqlCondition::equals(coluna, v); }

QVariantList variantes(const QStringList& l)
{
    QVariantList v;
    for (const QString& s : l) v << s;
    return v;
}

// A comma list of codes: one IN list; with prefixos, when a code ends in
// "." (a group), every code matches as a prefix.
SqlCondition listaMontapesquisa(const QString& coluna, const QString& texto, bool prefixos = true)
{
    const QStringList codigos = codigosDaLista(texto);
    if (codigos.isEmpty()) return {};
    if (prefixos && std::any_of(codigos.begin(), codigos.end(), [](const QString& s) { return s.endsWith('.'); })) {
        QList<SqlCondition> termos;
        for (const QString& s : codigos) termos << comeca(coluna, s);
        return SqlCondition::anyOf(termos);
    }
    return SqlCondition::in(coluna, variantes(codigos));
}
// A single code or a comma list.
SqlCondition umOuLista(const QString& coluna, const QString& valor)
{
    if (valor.contains(QLatin1Char(','))) return listaMontapesquisa(coluna, valor);
    return igual(coluna, valor);
}
QStringList naoVazios(const QStringList& l)
{
    QStringList out;
    for (const QString& s : l)
        if (!s.trimmed().isEmpty()) out << s.trimmed();
    return out;
}

using Periodo = std::optional<std::pair<QDate, QDate>>;
Periodo periodo(const PeriodoDigitado& p)
{
    if (!preenchido(p.inicial) || !preenchido(p.final_)) return std::nullopt;
    return std::make_pair(*dataDigitada(p.inicial), *dataDigitada(p.final_));
}
// The days from..to of a date-time column.
SqlCondition dias(const QString& coluna, const std::pair<QDate, QDate>& p)
{
    return SqlCondition::halfOpen(coluna, QDateTime(p.first, QTime(0, 0)), QDateTime(p.second.addDays(1), QTime(0, 0)));
}
SqlCondition umDia(const QString& coluna, const QDate& d) { return dias(coluna, {d, d}); }

bool temDigito(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar ch) { return ch.isDigit(); });
}

// SQLite: the folders (or lawsuits) whose process numbers hold every typed
// text somewhere, from the trigram table the structure keeps beside the
// table (case aside). It only narrows: the LIKE of the criterion still
// decides, so the result is the scan's. A text under three characters has
// no trigram and the LIKE reads every row. Each term: the columns (blank
// separated) and the text one of them must contain.
SqlCondition trigramas(db::Dialect dialect, const QString& chave, const QString& tabela,
                       const QList<QPair<QString, QString>>& termos)
{
    if (dialect.engine() != db::Engine::SQLite || termos.isEmpty()) return {};
    QStringList ou;
    for (const auto& [colunas, texto] : termos) {
        if (texto.toUcs4().size() < 3) return {};
        // The trigram tables fold case but not accents: a term with letters
        // beyond ASCII is left to the LIKE alone.
        for (const QChar ch : texto)
            if (ch.unicode() > 0x7f) return {};
        QString frase = texto;
        frase.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        ou << QStringLiteral("{%1} : \"%2\"").arg(colunas, frase);
    }
    return S(chave + QStringLiteral(" IN (SELECT rowid FROM ") + tabela + QStringLiteral(" WHERE ") + tabela +
                 QStringLiteral(" MATCH ?)"),
             {ou.join(QStringLiteral(" OR "))});
}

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

// ---------------------------------------------------------------- instances

SqlCondition MontaPesquisaPastas::MontaFiltroDistribuicao() const
{
    if (!m_ctx.usaNovaDistribuicao) return {};
    const QStringList tribunais = naoVazios(c.tribunaisSelecionados);
    const bool tipoVara = m_ctx.varaSeparada && !c.distTipoVara.isEmpty();
    bool vigilo = false;
    try {
        vigilo = dataDigitada(c.vigiloAtualizacao.inicial).has_value();
    } catch (const DataPesquisaInvalida&) {
        vigilo = false; // an invalid first date does not count
    }
    const bool dado = !c.distTribunal.isEmpty() || !tribunais.isEmpty() || !c.distVara.isEmpty() || tipoVara ||
                      !c.distNumeroVara.isEmpty() || !c.distNumeroProcesso.isEmpty() || !c.distNumeroProtocolo.isEmpty() ||
                      !c.numeroProcessoContenha.isEmpty() || preenchido(c.distDataEntrada) || vigilo ||
                      preenchido(c.distDataSaida) || !c.distUF.isEmpty() || !codigosDaLista(c.ufsSelecionadas).isEmpty() ||
                      !c.distComarca.isEmpty() || !codigosDaLista(c.comarcasSelecionadas).isEmpty();
    if (!dado) return {};

    QList<SqlCondition> d;
    SqlCondition tribunalDaPasta;
    if (c.distAtual) d << S(QStringLiteral("D.D_Atual = 1"));
    if (const QString t = c.numeroProcessoContenha; !t.isEmpty()) {
        const QString digitos = db::soNumeros(t);
        const QString chave = QStringLiteral("D.D_Codigo");
        const QString tabela = QStringLiteral("Rirod_Distribuicao_NumPrc");
        if (m_ctx.retiraCaracteresProcesso) {
            // The equality on the digits column has its own index: the
            // trigrams narrow only the "contains" branch, so they stay out.
            d << (contem(QStringLiteral("D.D_NumPrc"), digitos) || igual(QStringLiteral("D.D_NumPrc_Sonumeros"), digitos));
        } else {
            QList<QPair<QString, QString>> termos{{QStringLiteral("D_NumPrc"), t}};
            SqlCondition n = contem(QStringLiteral("D.D_NumPrc"), t);
            if (c.somenteNumeros && !digitos.isEmpty()) {
                n = n || contemDigitos(QStringLiteral("D.D_NumPrc_Sonumeros"), digitos);
                termos << QPair<QString, QString>(QStringLiteral("D_NumPrc_Sonumeros"), digitos);
            }
            d << (trigramas(m_dialect, chave, tabela, termos) && n);
        }
    }
    if (c.distTribunal.isEmpty()) {
        // A multi-court selection restricts the folder's own court.
        if (!tribunais.isEmpty()) tribunalDaPasta = SqlCondition::in(QStringLiteral("P.Tribunal"), variantes(tribunais));
    } else if (c.distTribunal.endsWith(QLatin1Char('.'))) {
        d << comeca(QStringLiteral("D.D_Tribunal"), c.distTribunal);
    } else {
        d << igual(QStringLiteral("D.D_Tribunal"), c.distTribunal);
    }
    if (const QStringList ufs = codigosDaLista(c.ufsSelecionadas); !ufs.isEmpty())
        d << SqlCondition::in(QStringLiteral("D.D_UF"), variantes(ufs));
    else if (!c.distUF.isEmpty())
        d << igual(QStringLiteral("D.D_UF"), c.distUF);
    if (vigilo) {
        const QDate fim = dataDigitada(c.vigiloAtualizacao.final_).value_or(QDate());
        if (!fim.isValid()) throw DataPesquisaInvalida(c.vigiloAtualizacao.final_);
        d << dias(QStringLiteral("D.PluvoDataUlt"), {*dataDigitada(c.vigiloAtualizacao.inicial), fim});
    }
    if (!c.distVara.isEmpty()) d << igual(QStringLiteral("D.D_Vara"), c.distVara);
    if (tipoVara) d << igual(QStringLiteral("D.cod_vara"), c.distTipoVara);
    if (!c.distNumeroVara.isEmpty()) {
        const QString n = db::soNumeros(c.distNumeroVara);
        d << (n.isEmpty() ? S(QStringLiteral("1 = 0")) : igual(QStringLiteral("D.num_vara"), n.toLongLong()));
    }
    if (!c.distNumeroProcesso.isEmpty())
        d << igual(QStringLiteral("D.D_NumPrc"),
                   m_ctx.retiraCaracteresProcesso ? db::soNumeros(c.distNumeroProcesso) : c.distNumeroProcesso);
    if (!c.distNumeroProtocolo.isEmpty())
        d << (igual(QStringLiteral("D.D_Protocolo"), c.distNumeroProtocolo) ||
              S(QStringLiteral("D.D_Protocolo_Sonumeros = ?"), {db::soNumeros(c.distNumeroProtocolo)}));
    if (const auto e = dataDigitada(c.distDataEntrada)) d << igual(QStringLiteral("D.D_Data_Ent"), *e);
    if (const auto s = dataDigitada(c.distDataSaida)) d << igual(QStringLiteral("D.D_Data_Sai"), *s);
    if (const QStringList com = codigosDaLista(c.comarcasSelecionadas); !com.isEmpty())
        d << SqlCondition::in(QStringLiteral("D.D_Comarca"), variantes(com));
    else if (!c.distComarca.isEmpty())
        d << igual(QStringLiteral("D.D_Comarca"), c.distComarca);

    SqlCondition r = tribunalDaPasta;
    if (!d.isEmpty())
        r = r && emSelecao(m_dialect, QStringLiteral("P.Codigo_Comp"),
                           QStringLiteral("SELECT D.Codigo_Comp FROM Rirod_Distribuicao D"), SqlCondition::allOf(d));
    return r;
}

// ---------------------------------------------------------------- objects

SqlCondition MontaPesquisaPastas::MontaFiltroObjetos() const
{
    const QString abre = QStringLiteral("P.Codigo_Comp IN (SELECT O.Codigo_Comp FROM Rirod_ObjetosMov O WHERE ");
    auto escolhido = [](const QVariant& v) { return v.isValid() && !v.isNull() && !v.toString().isEmpty(); };
    const bool dado = !c.objeto.isEmpty() || !c.objTribunal.isEmpty() || !c.objDecisao.isEmpty() || !c.objPerda.isEmpty() ||
                      escolhido(c.tipoObjeto) || escolhido(c.causaPedir) || escolhido(c.causaReal) || !c.cda.isEmpty() ||
                      !c.objDescricao.trimmed().isEmpty();
    if (!dado) {
        const SqlCondition regras = regra(QStringLiteral("O.Id_Causa_Pedir"), "causa_pedir") &&
                                    regra(QStringLiteral("O.Id_Causa_Real"), "causa_real") &&
                                    regra(QStringLiteral("O.Objeto"), "objeto") &&
                                    regra(QStringLiteral("O.Psucesso_O"), "possibilidade_perda");
        if (regras.isEmpty()) return {};
        return envolve(abre, regras, QStringLiteral(")"));
    }
    QList<SqlCondition> o;
    o << (escolhido(c.causaPedir) ? igual(QStringLiteral("O.Id_Causa_Pedir"), c.causaPedir)
                                  : regra(QStringLiteral("O.Id_Causa_Pedir"), "causa_pedir"));
    o << (escolhido(c.causaReal) ? igual(QStringLiteral("O.Id_Causa_Real"), c.causaReal)
                                 : regra(QStringLiteral("O.Id_Causa_Real"), "causa_real"));
    o << (!c.objeto.isEmpty() ? comeca(QStringLiteral("O.Objeto"), c.objeto) : regra(QStringLiteral("O.Objeto"), "objeto"));
    if (escolhido(c.tipoObjeto)) o << igual(QStringLiteral("O.codigo_tipo_objeto"), c.tipoObjeto.toInt());
    if (!c.objTribunal.isEmpty()) o << comeca(QStringLiteral("O.Tribunal"), c.objTribunal);
    if (!c.objDecisao.isEmpty()) o << igual(QStringLiteral("O.Decisao"), c.objDecisao);
    o << (!c.objPerda.isEmpty() ? igual(QStringLiteral("O.Psucesso_O"), c.objPerda)
                                : regra(QStringLiteral("O.Psucesso_O"), "possibilidade_perda"));
    if (!c.cda.isEmpty()) o << contem(QStringLiteral("O.CDA"), c.cda);
    if (!c.objDescricao.trimmed().isEmpty()) o << contemTexto(QStringLiteral("O.DescricaoObj"), c.objDescricao);
    return envolve(abre, SqlCondition::allOf(o), QStringLiteral(")"));
}

// ---------------------------------------------------------------- movements

SqlCondition MontaPesquisaPastas::MontaJoinMovimentacoes(bool* invalidas) const
{
    if (invalidas) *invalidas = false;
    const QString abre = QStringLiteral("P.Codigo_Comp IN (SELECT M.Codigo_Comp FROM Rirod_ProcMov M WHERE ");
    // The movement-code rule restricts whatever else is typed.
    const SqlCondition regraCodigo = regra(QStringLiteral("M.CodMov"), "cod_mov");

    Periodo datas, insercao;
    bool datasValidas = true;
    try {
        if (c.usarDatas) {
            datas = periodo(c.movData);
            if (!datas) throw DataPesquisaInvalida(c.movData.inicial);
        }
        if (c.usarDataInsercao) {
            insercao = periodo(c.movInsercao);
            if (!insercao) throw DataPesquisaInvalida(c.movInsercao.inicial);
        }
    } catch (const DataPesquisaInvalida&) {
        datasValidas = false;
        if (invalidas) *invalidas = true;
    }

    QList<SqlCondition> m;
    if (datasValidas) {
        if (insercao) m << dias(QStringLiteral("M.Data_Mov"), *insercao);
        if (!codigosDaLista(c.codMovSelecionados).isEmpty())
            m << listaMontapesquisa(QStringLiteral("M.CodMov"), c.codMovSelecionados);
        else if (!c.movCodigo.isEmpty())
            m << (c.movCodigo.endsWith(QLatin1Char('.')) ? comeca(QStringLiteral("M.CodMov"), c.movCodigo)
                                                         : igual(QStringLiteral("M.CodMov"), c.movCodigo));
        if (!c.movAdvogado.isEmpty()) m << igual(QStringLiteral("M.Advogado"), c.movAdvogado);
        if (!c.movDecisao.isEmpty()) m << igual(QStringLiteral("M.Descisao"), c.movDecisao);
        if (datas) m << dias(QStringLiteral("M.Data"), *datas);
        if (temDigito(c.movNumero)) m << igual(QStringLiteral("M.Ident"), db::soNumeros(c.movNumero).toLongLong());
        if (!c.movDescricao.trimmed().isEmpty()) m << contemTexto(QStringLiteral("M.Descricao"), c.movDescricao);
        if (c.movVigilo) m << S(QStringLiteral("M.codigo_hist_Pluvo > 0"));
    }
    const SqlCondition tudo = SqlCondition::allOf(m) && regraCodigo;
    if (tudo.isEmpty()) return {};
    // A typed criterion (a date range above all) picks few movements: their
    // folders are read by key. The code rule alone may keep most of them.
    if (!m.isEmpty())
        return emSelecao(m_dialect, QStringLiteral("P.Codigo_Comp"),
                         QStringLiteral("SELECT M.Codigo_Comp FROM Rirod_ProcMov M"), tudo);
    return envolve(abre, tudo, QStringLiteral(")"));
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
