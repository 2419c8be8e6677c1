/*
 * Holds the decisions of the record's editing window as functions that work from their arguments
 * and return a value for the window to apply. Profile flags from PerfilEdicao feed the panel state
 * and the choice to copy the last record, while access rights and the working-day calendar come in
 * as flags or callbacks. The programmed date has two separate rules, one by configured offsets and
 * one by weekday, the latter borrowed from the duplication code. The remaining functions build
 * refusals, labels and history text.
 */
#include "payables/rules/edicaocpr.h"

#include "core/routines/ajusteperfil.h"
#include "payables/rules/duplicacaocpr.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

PerfilEdicaoCPR PerfilEdicao(const QString& perfil)
{
    static const core::ChavePerfil<PerfilEdicaoCPR> linhas[] = {
        {"Yelvar", &PerfilEdicaoCPR::novoEmStatus2},
        {"Velden", &PerfilEdicaoCPR::copiaUltimoReceber},
        {"Ulmo-BH|Ulmo-SP", &PerfilEdicaoCPR::nossoNumeroBanco},
        {"QuillonRJ|QuillonSP|QuillonBH", &PerfilEdicaoCPR::setorCustoAtivos},
        {"Merrow", &PerfilEdicaoCPR::setorProprioNaInsercao},
        {"Merrow|Zeph", &PerfilEdicaoCPR::valorBrutoFixoNaInsercao},
        {"Dravik", &PerfilEdicaoCPR::completaDatas},
    };
    PerfilEdicaoCPR p = core::ChavesDoPerfil(linhas, perfil);
    // Set after the table lookup, which would otherwise overwrite it. The test is a case-sensitive
    // prefix for "Ulmo" but an exact match for "Norvik".
    p.botaoNossoNumero = perfil.startsWith(QLatin1String("Ulmo")) || perfil == QLatin1String("Norvik");
    return p;
}

bool TemAcessoCPR(const QString& tipo, const QString& tipolan, const char* codigoReceber, const char* codigoPagar,
                  const std::function<bool(const char*)>& acesso)
{
    // Returns before acesso is called, so no access code is looked up for a record without an
    // entry type.
    if (tipolan.trimmed().isEmpty()) return false;
    return acesso(tipo.trimmed() == QLatin1String("R") ? codigoReceber : codigoPagar);
}

// Starts from the defaults of PainelCPR, adjusts them by record-set state and then by record
// status. The order matters where both parts set the same field, and an inactive set keeps the
// defaults in the switch.
PainelCPR EstadoPainelCPR(const EntradaPainelCPR& e)
{
    using db::DataSetState;
    PainelCPR p;
    const bool navegando = e.estado == DataSetState::Browse;
    const bool inserindo = e.estado == DataSetState::Insert;
    const bool editando = e.estado == DataSetState::Edit || inserindo;
    switch (e.estado) {
    case DataSetState::Browse:
        p.apagar = true;
        p.baixaVisivel = true;
        break;
    case DataSetState::Edit:
    case DataSetState::Insert:
        // Retention is on by default; only editing or inserting narrows it to the setting together
        // with the access right.
        p.retencao = e.liberaRetencao && e.acessoLiberaRetencao;
        p.gravar = p.cancela = true;
        p.inserir = false;
        p.grade = false;
        // Inserting hides both the release and the settlement parts; editing an existing record
        // shows both.
        p.liberacaoVisivel = p.baixaVisivel = !inserindo;
        break;
    case DataSetState::Inactive:
        break;
    }
    p.ged = navegando;
    p.alterarValor = navegando && e.comRegistros;
    p.rateios = !editando;
    p.descricoesVisiveis = !inserindo;
    p.valorBrutoSomenteLeitura = inserindo && e.perfil.valorBrutoFixoNaInsercao;

    // By status.
    p.obsEditavel = e.receber || inserindo || e.status == 0;
    p.insereObs = e.status != 0;
    if (navegando) p.baixaHabilitada = e.acessoEditar;
    p.controleVisivel = e.acessoControle;
    // Status 2 opens the data only under the profile whose new records start in it; otherwise an
    // existing record must be in status 0.
    p.dadosHabilitados = inserindo || e.status == 0 || (e.status == 2 && e.perfil.novoEmStatus2);
    // Extends the browse rule above to the other states: a record in status 2 or 3 keeps
    // settlement enabled during an edit if the user has access, while one in status 0 loses it.
    if (e.status == 2 || e.status == 3) p.baixaHabilitada = e.acessoEditar;
    // A record whose open amount is zero can't be duplicated.
    p.duplicar = !editando && e.comRegistros && !e.valorAtual.isZero();
    return p;
}

bool CopiaUltimoRegistro(const std::optional<UltimoInseridoCPR>& inserido, const PerfilEdicaoCPR& perfil,
                         bool replicaUltimoRegistroCR)
{
    if (!inserido || !inserido->dtVencim.isValid() || inserido->centro.trimmed().isEmpty()) return false;
    if (inserido->tipo.trimmed() == QLatin1String("R")) return perfil.copiaUltimoReceber || replicaUltimoRegistroCR;
    return true;
}

// Compares in a fixed order and names only the first difference, so a change of both value and
// client is reported as the value. Text is trimmed first, so padding doesn't count as a change. A
// slip code of 0 or below means no slip.
QString RecusaCPRComBoleto(int codigoBoleto, const RegistroCPR& lido, const RegistroCPR& atual)
{
    if (codigoBoleto <= 0) return {};
    const char* oque = nullptr;
    if (lido.valor != atual.valor) oque = "o valor da CPR.";
    else if (lido.tipodoc.trimmed() != atual.tipodoc.trimmed()) oque = "o tipo da CPR. ";
    else if (lido.cliente.trimmed() != atual.cliente.trimmed()) oque = "o cliente da CPR.";
    else if (lido.numdoc.trimmed() != atual.numdoc.trimmed()) oque = "o número da CPR.";
    if (!oque) return {};
    // The fragments are UTF-8 bytes with accents, as in "número", and need this decoding.
    return s("Não é possível alterar ") + QString::fromUtf8(oque) +
           s("\rCPR vínculada a um boleto !\rSerá necessário cancelar o boleto primeiro !");
}

// The offset replaces the starting date instead of adding to it. A new record due on Friday with
// an offset of 1 goes to Saturday, then to Monday if the calendar refuses weekends. A negative
// offset disables its rule. An invalid due date leaves the programmed date untouched.
QDate DataProgramacaoCPR(const QDate& vencimento, const QDate& programacao, bool inserindo, const ProgramacaoCPR& p,
                         const std::function<bool(const QDate&)>& diaUtil)
{
    if (!vencimento.isValid()) return programacao;
    QDate d = inserindo ? vencimento : programacao;
    if (p.atualizaInsercao && inserindo && p.diasInsercao >= 0) d = vencimento.addDays(p.diasInsercao);
    else if (p.atualizaEdicao && !inserindo && p.diasEdicao >= 0) d = vencimento.addDays(p.diasEdicao);
    else if (!d.isValid()) d = vencimento;
    // Here diaUtil must hold a function: unlike ProgramacaoCopiaCPR, this loop calls it without
    // testing for an empty one.
    for (int i = 0; i < 366 && !diaUtil(d); ++i) d = d.addDays(1);
    return d;
}

QDate ProgramacaoDorsalCPR(const QString& tipoDoLancamento, const QDate& vencimento, const QDate& programada,
                           const std::function<bool(const QDate&)>& diaUtil)
{
    const bool receber = tipoDoLancamento.trimmed() == QLatin1String("R");
    // Other kinds start from the date already programmed and skip the weekday move; if that date
    // is invalid, it comes back invalid.
    return ProgramacaoCopiaCPR(receber ? vencimento : programada, receber, diaUtil);
}

QString RotuloClienteCPR(const QString& tipolan, const QString& tipo)
{
    // Tested before the kind, so a transfer shows the bank label for receivables and payables
    // alike.
    if (tipolan.trimmed() == QLatin1String("TRANSF")) return s("Banco de Destino");
    return tipo.trimmed() == QLatin1String("R") ? s("Cliente") : s("Fornecedor");
}

QString LinhaStatusManualCPR(const QString& item, const QDateTime& quando, const QString& usuario)
{
    return s("\r- Alterado o status para: ") + item + s("  em: ") + quando.toString(s("dd/MM/yyyy hh:mm:ss")) +
           s(" por: ") + usuario;
}

QStringList ItensStatusManualCPR()
{
    // The position in the list is the status number, so inserting or reordering items would shift
    // the meanings. Index 5, "Cancelado", is the status RecusaCancelamentoCPR tests.
    return {s("Aguard. Departamento"), s("Aguard. Diretoria"), s("Liberado p/ Baixa"), s("Baixado Parcialmente"),
            s("Baixado"), s("Cancelado"), s("Não Aprovado"), s("Aguardando Câmbio")};
}

} // namespace lavrix::payables

namespace lavrix::payables {

namespace rotulosrateiocpr {
QString ouPadrao(const QVariant& v, const char* padrao)
{
    // Null and empty both fall back to the default, but a label made of spaces is kept.
    const QString t = v.isNull() ? QString() : v.toString();
    return t.isEmpty() ? s(padrao) : t;
}
} // namespace rotulosrateiocpr

QString RotuloRateioPlural(const QVariant& labelRateioPlu) { return rotulosrateiocpr::ouPadrao(labelRateioPlu, "Clientes"); }
QString RotuloRateioSingular(const QVariant& labelRateioSing)
{
    return rotulosrateiocpr::ouPadrao(labelRateioSing, "Cliente");
}
QString DicaBotaoRateio(const QString& plural) { return s("Rateio entre ") + plural; }

bool MostraAbaComissoesCPR(bool vinculaComissao, const QString& tipo, const QString& tipolan,
                           const LancamentosComissaoCPR& l)
{
    if (!vinculaComissao) return false;
    const QString lan = tipolan.trimmed();
    // An empty entry type is ruled out first because it would equal an unfilled setting. The
    // prefix needs its own test for the same reason: every string starts with an empty one. With
    // the prefix "VE", the type "VE2" shows the tab.
    if (tipo.trimmed() == s("R"))
        return !lan.isEmpty()
               && (lan == l.lanVenda.trimmed() || lan == l.lanVendaExt.trimmed()
                   || (!l.lanGVenda.trimmed().isEmpty() && lan.startsWith(l.lanGVenda.trimmed())));
    return tipo.trimmed() == s("P") && !lan.isEmpty() && lan == l.lanComissao.trimmed();
}

QString HistoricoComObservacao(const QString& historico, const QString& texto, const QDateTime& quando,
                               const QString& usuario)
{
    return historico + s("\r--- Em ") + quando.toString(s("dd/MM/yyyy hh:mm:ss")) + s(" por ") + usuario + s(" ---  ") +
           texto;
}

QString ObsComObservacao(const QString& obs, const QString& texto)
{
    // The separator is added only after existing text, so the first observation doesn't begin with
    // a blank line.
    return obs.isEmpty() ? texto : obs + s("\r") + texto;
}

} // namespace lavrix::payables
