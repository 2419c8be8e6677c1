// The folder search's sub-conditions on the folder code: the lawsuits
// (instances), the objects and the movements.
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

} // namespace lavrix::folders
