#include "bankslips/rules/baixacprsboleto.h"

#include "bankslips/data/baixaboletodados.h"
#include "bankslips/rules/ajusteboletos.h"
#include "bankslips/rules/partilhaboleto.h"
#include "core/audit/audit.h"
#include "core/clock.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/comissoes.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/session.h"
#include "payables/data/exclusaocpr.h"
#include "payables/data/geracprbaixa.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/mensalidadeliberapgdados.h"
#include "payables/rules/mensalidadeliberapg.h"
#include "platform/ui/failure.h"
#include "platform/text/texthelpers.h"

#include <stdexcept>

namespace lavrix::bankslips {

namespace baixacprsboleto {

using ::lavrix::text::s;

// The receivable being settled when something failed, for the audit row.
struct CPREmCurso {
    int ident = 0;
    QString numdoc;
    Currency valor;
};

// A refusal of the settlement (its text reaches the caller).
class RecusaBaixa : public std::runtime_error {
public:
    explicit RecusaBaixa(const QString& texto) : std::runtime_error(texto.toStdString()), m_texto(texto) {}
    const QString& texto() const { return m_texto; }

private:
    QString m_texto;
};

struct Contexto {
    db::Database& db;
    const PedidoBaixaBoleto& pedido;
    QString idBoleto;
    QString usuario;
    QDateTime agora;
    QDate dataPagamento;
    QString lanJuros;
    bool obsCPR = false; // the receivable's note follows the given one
};

void audita(Contexto& c, const QString& operacao, const CPRBoleto& r, const QString& cliente = {})
{
    core::GravaSegNaConexao(c.db, c.usuario, s("GerBolRegras"), operacao, c.idBoleto, QString::number(r.ident),
                            cliente);
}

// The payment columns every row of the receivable shares.
db::Params colunasBaixa(const Contexto& c, const CPRBoleto& r, const QString& numdoc)
{
    const PedidoBaixaBoleto& p = c.pedido;
    return {{s("Tipodoc"), p.tipoDoc},
            {s("Numdoc"), numdoc},
            {s("Cliente"), r.cliente},
            {s("Tipo"), r.tipo},
            {s("TipodocOr"), r.tipodoc},
            {s("NumDocOr"), r.numdoc},
            {s("Tipolan"), r.tipolan},
            {s("Centro"), r.centro},
            {s("Dt_concil"), p.dataCredito.isValid() ? QVariant(p.dataCredito.startOfDay()) : QVariant()},
            {s("Dt_baixa"), c.dataPagamento.startOfDay()},
            {s("NumNf"), r.numNf},
            {s("Codigo_Comp"), r.codigoComp},
            {s("Unidade"), r.unidade},
            {s("PRConta"), r.prConta},
            {s("Contrato"), r.contrato},
            {s("Ident_Cpr"), r.ident},
            {s("origem_cpr"), r.origemCpr},
            {s("Ident_Rate"), r.identRate},
            {s("Portador"), p.conta},
            {s("BxGerBoleto"), int(p.tipo)}};
}

// The record the tuition payables copy.
payables::CPRLiberapg comoCPRLiberapg(const CPRBoleto& r)
{
    payables::CPRLiberapg l;
    l.ident = r.ident;
    l.tipo = r.tipo;
    l.tipodoc = r.tipodoc;
    l.numdoc = r.numdoc;
    l.cliente = r.cliente;
    l.centro = r.centro;
    l.tipolan = r.tipolan;
    l.unidade = r.unidade;
    l.moeda = r.moeda;
    l.prConta = r.prConta;
    l.contrato = r.contrato;
    return l;
}

// The passed-on interest of a receivable settled again replaces the earlier
// payable, unless that one was paid already.
void substituiRepasse(Contexto& c, const CPRBoleto& r, const QString& tipolan)
{
    const QList<JurosRepasseExistente> anteriores = LeJurosRepasseDoCPR(c.db, r, tipolan);
    for (const JurosRepasseExistente& a : anteriores)
        if (a.temBaixas) throw RecusaBaixa(MensagemRepasseBaixado(r.numdoc));
    for (const JurosRepasseExistente& a : anteriores) {
        payables::ExclusaoCPR e;
        e.ident = a.ident;
        e.tipodoc = a.tipodoc;
        e.numdoc = a.numdoc;
        e.cliente = a.cliente;
        e.tipo = s("P");
        e.tipolan = a.tipolan;
        e.valor = a.valor;
        e.usuario = c.usuario;
        e.agora = c.agora;
        payables::ApagaCPR(c.db, e);
    }
}

// The withheld taxes of a tuition receivable as payables: one failing does
// not stop the others; its message is shown after the commit.
void lancaImpostos(Contexto& c, const CPRBoleto& r, const payables::ConfigMensalidade& config, BaixaBoleto& saida)
{
    payables::ImpostosMensalidade i;
    i.pasta = r.codigoComp;
    i.irrf = r.irrf;
    i.cofins = r.cofins;
    i.csll = r.csll;
    i.pis = r.pis;
    i.iss = r.iss;
    i.inss = r.inss;
    const payables::CPRLiberapg base = comoCPRLiberapg(r);
    for (const payables::ImpostoMensalidade& imposto : payables::ImpostosALancar(config, i)) {
        try {
            db::Transaction passo(c.db);
            payables::InsereCPR(c.db, payables::CPRMensalidade(base, r.codigoComp, imposto.valor, imposto.tipolan,
                                                               payables::ObsImpostoMensalidade(imposto.nome, r.codigoComp),
                                                               c.agora));
            passo.commit();
        } catch (const db::DbError&) {
            audita(c, s("ErroCtPagar") + imposto.nome, r, r.numdoc);
            saida.avisos << MensagemFalhaImpostoBoleto(imposto.nome);
            continue;
        }
        audita(c, s("CtPagar") + imposto.nome, r, r.numdoc);
    }
}

void baixaCPR(Contexto& c, const CPRBoleto& r, Currency jurosManual, BaixaBoleto& saida)
{
    const PedidoBaixaBoleto& p = c.pedido;
    const bool manual = p.tipo == TipoBaixaBoleto::Manual;
    bool mensalidade = false;
    payables::ConfigMensalidade config;
    if (!r.codigoComp.trimmed().isEmpty() && core::BuscaConfigMensalidade(r.cliente) != QLatin1String("0")) {
        mensalidade = true;
        config = payables::LeConfigMensalidadeCliente(r.cliente);
    }
    const PartilhaCPR partes =
        PartilhaBaixaBoleto({r.valor, mensalidade, mensalidade && r.tipolan == config.fatAluno}, p, jurosManual);
    const Currency pago = r.valor - r.valorPg - partes.desconto;

    // The payment, the receivable paid.
    audita(c, s("Baixa"), r);
    const QString numdoc = QString::number(core::ProximoNumero(c.db, s("CPR")));
    const db::Params comuns = colunasBaixa(c, r, numdoc);
    db::Params principal = comuns;
    principal.insert(s("Valor"), pago.toVariant());
    principal.insert(s("Juros"), partes.juros.toVariant());
    principal.insert(s("Desconto"), partes.desconto.toVariant());
    principal.insert(s("Dt_Compet"), r.dtAceite);
    principal.insert(s("Obs"), c.obsCPR ? p.obs + s(" ") + r.obs : p.obs);
    payables::InsereBaixa(c.db, principal);
    const db::Params novos{{s("Baixado"), 1},
                           {s("Dt_baixa"), c.dataPagamento.startOfDay()},
                           {s("Status"), 4},
                           {s("Valor_pg"), (r.valorPg + pago).toVariant()}};
    const QString linha = QChar(13) + LinhaHistoricoBaixaBoleto(p.tipo, p.textoConta, c.usuario, c.agora);
    if (payables::AtualizaCPR(c.db, r.ident, r.lidos, novos, linha) == payables::ResultadoAtualizacao::AlteradoPorOutro)
        throw RecusaBaixa(QString::fromUtf8(payables::MsgBaixaAlteradaPorOutro));

    // Its commissions, by the receivable's value over what this payment settles.
    if (p.valorBoleto > Currency() && r.valor > Currency() && pago > Currency()) {
        audita(c, s("AlteraComissao"), r);
        core::AlteraComissao(core::alteracaocomissao::Libera, r.ident, r.valor.toDouble() / pago.toDouble(), r.tipolan,
                             r.tipo, c.agora);
    }

    // A tuition agreement splits the interest into the firm's fee and the part passed on.
    Currency honorarios, repasse;
    if (mensalidade) {
        audita(c, s("AcordoWendal"), r, r.codigoComp);
        const Currency base = manual ? partes.juros + partes.jurosManual : partes.juros;
        const std::optional<payables::DivisaoJurosAcordo> divisao =
            payables::DivideJurosAcordo(base, payables::PercentualHonorariosAcordo(c.db, r.codigoComp));
        if (!divisao) {
            mensalidade = false;
        } else {
            honorarios = divisao->honorarios;
            repasse = divisao->repasse;
        }
        if (mensalidade && repasse > Currency()) {
            substituiRepasse(c, r, config.jurosPagar);
            payables::InsereCPR(c.db, payables::CPRMensalidade(comoCPRLiberapg(r), r.codigoComp, repasse,
                                                               config.jurosPagar,
                                                               payables::ObsRepasseJuros(r.codigoComp), c.agora));
            audita(c, s("JurosCtPagar"), r, r.numdoc);
        }
    }

    // The interest as its own row.
    if (partes.juros > Currency() || (mensalidade && repasse > Currency())) {
        db::Params juros = comuns;
        juros.insert(s("Dt_Compet"), r.dtVencim);
        juros.insert(s("Tipolan"), mensalidade ? config.jurosRepasse : c.lanJuros);
        juros.insert(s("Valor"), (mensalidade ? repasse : partes.juros).toVariant());
        juros.insert(s("Obs"), c.obsCPR ? p.obs : ObsJurosBaixaBoleto(p.tipo, p.textoConta, c.usuario, p.obs, true));
        payables::InsereBaixa(c.db, juros);
        audita(c, s("BaixaJuros"), r, numdoc);
    }
    if (mensalidade && honorarios > Currency()) {
        db::Params fee = comuns;
        fee.insert(s("Dt_Compet"), r.dtVencim);
        fee.insert(s("Tipolan"), config.jurosHono);
        fee.insert(s("Valor"), honorarios.toVariant());
        fee.insert(s("Obs"), ObsJurosBaixaBoleto(p.tipo, p.textoConta, c.usuario, QString(), false));
        payables::InsereBaixa(c.db, fee);
        audita(c, s("JurosHonorarios"), r, numdoc);
    }
    if (mensalidade) lancaImpostos(c, r, config, saida);
}

Resultado<BaixaBoleto> baixaBoleto(db::Database& db, const PedidoBaixaBoleto& pedido, CPREmCurso* emCurso)
{
    db::Transaction t(db);
    try {
        if (pedido.valorBoleto <= Currency()) throw RecusaBaixa(QString::fromUtf8(MsgValorBoletoInvalido));
        BaixaBoleto saida;
        const QList<CPRBoleto> cprs = LeCPRsReceberDoBoleto(db, pedido.codigoBoleto);
        if (cprs.isEmpty()) {
            t.commit();
            return saida;
        }
        Contexto c{db, pedido, QString::number(pedido.codigoBoleto), core::session().userCode, core::systemClock().now(),
                   {}, LeLancamentoJuros(db),
                   TemAjusteBoletos(core::datamGer().instalacao(), DiferencaBoletos::ObsCPRNaBaixa)};
        const QDateTime servidor = core::DataServidor(db);
        c.dataPagamento = pedido.dataPagamento.isValid() ? pedido.dataPagamento : servidor.date();
        const std::optional<ValoresBoleto> boleto = LeValoresBoleto(db, pedido.codigoBoleto);
        const Currency jurosManual =
            boleto && boleto->jurosManual > Currency() ? boleto->jurosManual.rounded(2) : Currency();
        for (const CPRBoleto& r : cprs) {
            if (emCurso) *emCurso = {r.ident, r.numdoc, r.valor};
            baixaCPR(c, r, jurosManual, saida);
        }
        if (emCurso) *emCurso = {};
        QuitacaoBoleto q;
        q.juros = pedido.juros;
        q.desconto = pedido.desconto;
        q.liquido = pedido.recebido;
        q.dataQuitacao = pedido.dataCredito;
        q.tipoBaixa = int(pedido.tipo);
        if (pedido.tipo == TipoBaixaBoleto::ArquivoRetorno) q.dataLerRetorno = servidor;
        GravaQuitacaoBoleto(db, pedido.codigoBoleto, q);
        saida.tinhaReceber = true;
        t.commit();
        return saida;
    } catch (const RecusaBaixa& e) {
        return Resultado<BaixaBoleto>::falha(e.texto());
    } catch (const std::exception& e) {
        return Resultado<BaixaBoleto>::falha(ui::exceptionText(e));
    }
}

} // namespace baixacprsboleto

using namespace baixacprsboleto;

Resultado<BaixaBoleto> BaixaCPRsBoleto(db::Database& db, const PedidoBaixaBoleto& pedido)
{
    return baixaBoleto(db, pedido, nullptr);
}

Resultado<BaixaBoleto> BaixaBoletoTransacao(db::Database& db, const PedidoBaixaBoleto& pedido,
                                            const std::function<void(db::Database&)>& depois)
{
    CPREmCurso emCurso;
    QString erro;
    {
        // A run's audit rows of this slip go with its rollback.
        core::AuditoriaDaExecucao::Trecho auditoria(db);
        db::Transaction t(db);
        try {
            Resultado<BaixaBoleto> r = baixaBoleto(db, pedido, &emCurso);
            if (r.ok()) {
                if (depois) depois(db);
                t.commit();
                auditoria.confirma();
                return r;
            }
            erro = r.erro();
        } catch (const std::exception& e) {
            erro = ui::exceptionText(e);
        }
    }
    try {
        core::GravaSegNaConexao(db, core::session().userCode, text::s("TBaixa"), text::s("ErroBx_GerBol"), erro, emCurso.numdoc,
                                emCurso.ident > 0 ? QString::number(emCurso.ident) : QString(), emCurso.valor);
    } catch (const std::exception&) {
        // The failure itself is what the caller must learn.
    }
    return Resultado<BaixaBoleto>::falha(erro);
}

} // namespace lavrix::bankslips
