#include "folders/movements/lancamentosmovimento.h"

#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/bloqueiolancamento.h"
#include "core/routines/documentosged.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/services/digitalizacaomovimento.h"
#include "core/session.h"
#include "folders/parties/regraspastas.h"
#include "folders/rules/diferencaspasta.h"
#include "folders/screen/telasfilhas.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "shell/main/tmain_form.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telageraos.h"
#include "ui_common/telavinculomovimentacaoged.h"
#include "platform/text/texthelpers.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPointer>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

using ::lavrix::text::texto;

QString campo(const db::RecordSet& rs, const char* nome)
{
    const db::Field* f = rs.findField(QString::fromLatin1(nome));
    return f ? texto(f->value()) : QString();
}

bool temDiferencaLancamento(const QString& perfil, DiferencaPasta d) { return TemDiferenca(perfil, d); }

QString escalar(db::Database& db, const QString& sql, const db::Params& p)
{
    return texto(db.scalar(sql, p));
}

} // namespace

// ---------------------------------------------------------------- values

DadosLancamento DadosLancamento::daPasta(const db::RecordSet& pasta)
{
    DadosLancamento d;
    d.pasta = campo(pasta, "Codigo_Comp");
    d.cliente = campo(pasta, "Cliente");
    d.advogadoPasta = campo(pasta, "Advogado");
    d.setor = campo(pasta, "Setor");
    d.prConta = campo(pasta, "PRConta");
    d.contrato = campo(pasta, "Contrato");
    d.geraFt = campo(pasta, "GeraFt").toInt();
    d.uf = campo(pasta, "UF");
    d.comarca = campo(pasta, "Comarca");
    d.unidade = campo(pasta, "Unidade");
    d.outraParte = campo(pasta, "OutraParte");
    d.descricao = campo(pasta, "Descricao");
    d.obs = campo(pasta, "Obs");
    d.refCliente = campo(pasta, "RefCliente");
    d.numPrc1 = campo(pasta, "NumPrc1");
    d.numPrc2 = campo(pasta, "NumPrc2");
    d.numPrc3 = campo(pasta, "NumPrc3");
    d.tribunal = campo(pasta, "Tribunal");
    d.tribunalDescricao = campo(pasta, "Tribunal_ext");
    d.varas = campo(pasta, "Varas");
    d.sinistro = campo(pasta, "sinistro");
    d.ramo = campo(pasta, "Config2");
    d.produto = campo(pasta, "Config3");
    if (d.pasta.isEmpty() || !pasta.database().isValid()) return d;

    db::Database db = pasta.database();
    if (d.tribunalDescricao.isEmpty() && !d.tribunal.isEmpty())
        d.tribunalDescricao = escalar(db, s("SELECT Descricao FROM Rirod_Tribunais WHERE Codigo = :c"), {{s("c"), d.tribunal}});
    if (!d.varas.isEmpty()) {
        db::Query q = db.select(s("SELECT V.Descricao, T.Descricao FROM Rirod_Varas V "
                                  "LEFT JOIN Rirod_TipoVara T ON T.Codigo = V.Tipo WHERE V.Codigo = :v"),
                                {{s("v"), d.varas}});
        if (q.next()) {
            d.varaDescricao = texto(q.value(0));
            d.tipoVara = texto(q.value(1));
        }
    }
    // The division type is its own field of the folder tab with separate divisions.
    d.tipoVaraNaAba = core::datamGer().sistemaLogico(s("vara_separada"));
    {
        db::Query q = db.select(s("SELECT D.D_Comarca, D.D_Tribunal, D.num_vara, T.Descricao FROM Rirod_Distribuicao D "
                                  "LEFT JOIN Rirod_TipoVara T ON T.Codigo = D.cod_vara "
                                  "WHERE D.Codigo_Comp = :p AND D.D_Atual = 1 ORDER BY D.D_Codigo DESC"),
                                {{s("p"), d.pasta}});
        if (q.next()) {
            d.instComarca = texto(q.value(0));
            d.instTribunal = texto(q.value(1));
            d.instNumVara = texto(q.value(2));
            d.instTipoVara = texto(q.value(3));
        }
    }
    {
        db::Query q = db.select(s("SELECT L.Principal, P.NumPrc1 FROM Rirod_ProcLink L "
                                  "LEFT JOIN Rirod_Pastas P ON P.Codigo_Comp = L.Principal WHERE L.Apenso = :p"),
                                {{s("p"), d.pasta}});
        if (q.next()) {
            d.apensada = true;
            d.pastaPrincipal = texto(q.value(0));
            d.numPrc1Principal = texto(q.value(1));
        }
    }
    return d;
}

namespace {

void descricaoDoCodigo(db::Database& db, DadosLancamento& d)
{
    d.codMovDescricao.clear();
    if (d.codMov.isEmpty()) return;
    d.codMovDescricao = escalar(db, s("SELECT Descricao FROM Rirod_CodMov WHERE Codigo = :c"), {{s("c"), d.codMov}});
}

QString origem(const QVariant& integracao, const QVariant& pluvo)
{
    if (!pluvo.isNull() && pluvo.toInt() > 0) return s("vigilo");
    if (!integracao.isNull() && integracao.toLongLong() != 0) return s("publicacao");
    return {};
}

} // namespace

DadosLancamento DadosLancamento::doMovimento(const db::RecordSet& pasta, const db::RecordSet& movimento)
{
    DadosLancamento d = daPasta(pasta);
    if (!movimento.isActive() || movimento.isEmpty()) return d;
    const bool inserindo = movimento.state() == db::DataSetState::Insert;
    d.mov = inserindo ? 0 : campo(movimento, "Ident").toInt();
    d.movData = movimento.findField(s("Data")) ? movimento.value(s("Data")).toDate() : QDate();
    d.movAdvogado = campo(movimento, "Advogado");
    d.movDescricao = campo(movimento, "Descricao");
    d.movDocumento = campo(movimento, "Documento");
    d.documentoCriado = campo(movimento, "Documento_Criado").toInt() != 0;
    d.mDistribuicao = campo(movimento, "M_Distribuicao");
    d.codMov = campo(movimento, "CodMov");
    const db::Field* integracao = movimento.findField(s("integracao_id"));
    const db::Field* pluvo = movimento.findField(s("codigo_hist_Pluvo"));
    d.origemMov = origem(integracao ? integracao->value() : QVariant(), pluvo ? pluvo->value() : QVariant());
    if (pasta.database().isValid()) {
        db::Database db = pasta.database();
        descricaoDoCodigo(db, d);
    }
    return d;
}

void DadosLancamento::leMovimento(db::Database& db, int ident)
{
    mov = 0;
    db::Query q = db.select(s("SELECT Ident, Data, Advogado, Descricao, Documento, Documento_Criado, M_Distribuicao, "
                              "CodMov, integracao_id, codigo_hist_Pluvo FROM Rirod_ProcMov WHERE Ident = :i"),
                            {{s("i"), ident}});
    if (!q.next()) return;
    mov = q.value(0).toInt();
    movData = q.value(1).toDate();
    movAdvogado = texto(q.value(2));
    movDescricao = texto(q.value(3));
    movDocumento = texto(q.value(4));
    documentoCriado = q.value(5).toInt() != 0;
    mDistribuicao = texto(q.value(6));
    codMov = texto(q.value(7));
    origemMov = origem(q.value(8), q.value(9));
    descricaoDoCodigo(db, *this);
}

ContextoLancamento ContextoLancamento::atual(db::Database& db)
{
    core::TDatam_Ger& dm = core::datamGer();
    ContextoLancamento c;
    c.perfil = dm.instalacao();
    c.advogadoLogado = core::session().lawyerCode;
    c.usuario = core::session().userCode;
    c.setorLogado = SetorDoAdvogado(db, c.advogadoLogado);
    c.hoje = QDate::currentDate();
    c.usaNovaDistribuicao = dm.sistemaLogico(s("usa_nova_distribuicao"));
    c.levarIdentCliParaDebite = dm.LeParametroLogico(s("LevarIdentCliParaDebite"));
    c.utilizaSetorCustoAdvogado = dm.LeParametroLogico(s("UtilizaSetorCustoAdvogado"));
    c.obrigaFT = dm.LeParametroLogico(s("ObrigaFT"));
    c.obrigaDistrMovLanProv = dm.LeParametroLogico(s("ObrigaDistrMovLanProv"));
    c.bloqueiaMoviPublicadores = dm.LeParametroLogico(s("BloqueiaMoviPublicadores"));
    c.permiteVariosPrazos = dm.LeParametroLogico(s("PermiteVariosPrazos"));
    return c;
}

// ---------------------------------------------------------------- texts

QString NumeroProcesso(const DadosLancamento& d, int tamanho)
{
    QString n = d.numPrc3;
    if (n.trimmed().isEmpty()) n = d.numPrc2;
    if (n.trimmed().isEmpty()) n = d.numPrc1;
    return n.leftJustified(tamanho, QLatin1Char(' '), true);
}

QString TextoCurto(const DadosLancamento& d)
{
    return s("Outra Parte: ") + d.outraParte + QLatin1Char('\r') + s("Proc.: ") + NumeroProcesso(d);
}

namespace {
QString varaComarca(const DadosLancamento& d) { return d.tribunalDescricao + QLatin1Char('/') + d.comarca; }
QString conta(const DadosLancamento& d, bool antes)
{
    if (d.prConta.trimmed().isEmpty()) return {};
    return antes ? s("\rConta :") + d.prConta : s("Conta :") + d.prConta + QLatin1Char('\r');
}
} // namespace

QString TextoFichaMovimento(const DadosLancamento& d)
{
    return TextoCurto(d) + s(" Vara/Comarca: ") + varaComarca(d) + conta(d, true) + s("\rTarefa: ") + d.codMovDescricao +
           s("\rObservações : ") + d.movDescricao;
}

QString TextoFichaPasta(const DadosLancamento& d)
{
    return TextoCurto(d) + s(" Vara/Comarca: ") + varaComarca(d) + QLatin1Char('\r') + conta(d, false);
}

QString TextoBexmor(const DadosLancamento& d, bool comDescricao)
{
    return s("Processo: ") + d.numPrc1 + s("\rOutra(s) Parte(s): ") + d.outraParte + s("\rVara: ") + d.varaDescricao +
           s("\rTribunal/Local:  ") + d.tribunalDescricao + s("\rComarca: ") + d.comarca + s("\rTarefa: ") +
           (comDescricao ? d.movDescricao : QString()) + QLatin1Char('\r');
}

QString TextoPellor(const DadosLancamento& d)
{
    return s("Caso: ") + d.descricao + s("\rProcesso: ") + NumeroProcesso(d) + s("\rVara: ") + d.varaDescricao;
}

QString IncluiDadosSeguradora(const DadosLancamento& d, const QString& perfil)
{
    if (!temDiferencaLancamento(perfil, DiferencaPasta::LancamentoDadosSeguradora) || d.sinistro.trimmed().isEmpty()) return {};
    return s("\rSinistro:") + d.sinistro + s("    Ramo:") + d.ramo + s("    Produto:") + d.produto;
}

QString TextoDebite(const DadosLancamento& d, const ContextoLancamento& c, bool daPasta)
{
    const QString& perfil = c.perfil;
    QString t;
    // 1. the base
    const int inicio = ValorDiferenca(perfil, DiferencaPasta::DebiteTextoInicio);
    if (inicio == 1) {
        t = s("Descrição: ") + d.descricao + s("\rProc.: ") + NumeroProcesso(d, daPasta ? 20 : 30) +
            (daPasta ? s("\rVara/Comarca: ") : s(" Vara/Comarca: ")) + varaComarca(d);
    } else if (inicio == 2 && daPasta) {
        t = s("Outra Parte: ") + d.outraParte + s("\rProc.: ") + NumeroProcesso(d, 20) + QLatin1Char('(') + d.obs +
            QLatin1Char(')') + s("\rVara/Comarca: ") + varaComarca(d);
    } else if (c.usaNovaDistribuicao) {
        t = TextoCurto(d) + s(" Comarca/Tribunal/Vara: ") + d.instComarca + QLatin1Char('/') + d.instTribunal +
            QLatin1Char('/') + d.instNumVara + s("ª ") + d.instTipoVara;
    } else {
        const QString x = daPasta ? d.tribunalDescricao : (d.tipoVaraNaAba ? d.tipoVara : d.varaDescricao);
        t = TextoCurto(d) + s(" Vara/Comarca: ") + x + QLatin1Char('/') + d.comarca;
    }
    // 2. the identifier account
    t += conta(d, true);
    // 3. the principal folder
    if (temDiferencaLancamento(perfil, DiferencaPasta::DebitePastaPrincipal)) {
        if (!d.apensada)
            t += s("\rPasta principal: ") + d.pasta + s("\rProcesso original: ") + d.numPrc1;
        else
            t += s("\rPasta principal: ") + d.pastaPrincipal + s("\rProcesso original: ") + d.numPrc1Principal;
    }
    // 4. the task
    t += s("\rTarefa: ") + d.codMovDescricao;
    // 5. the movement's description
    if (temDiferencaLancamento(perfil, DiferencaPasta::DebiteObservacoesMovimento) && !daPasta)
        t += s("\rObservações: ") + d.movDescricao;
    // 6. the insurer lines
    t += IncluiDadosSeguradora(d, perfil);
    // 7. the installation's own text
    if (temDiferencaLancamento(perfil, DiferencaPasta::LancamentoTextoProprio)) t = TextoBexmor(d, !daPasta);
    // 8. the client's reference
    if (c.levarIdentCliParaDebite) t += s("\rIdentificador do Cliente: ") + d.refCliente;
    return t;
}

CidadeDebite CidadeDoDebite(db::Database& db, const DadosLancamento& d)
{
    CidadeDebite c;
    if (d.uf.isEmpty() || d.comarca.isEmpty()) {
        c.uf = d.uf;
        return c;
    }
    db::Query q = db.select(s("SELECT Id, UF FROM Rirod_Capitais WHERE UF = :uf AND Cidade = :c ORDER BY Id"),
                            {{s("uf"), d.uf}, {s("c"), d.comarca}});
    if (q.next()) {
        c.id = q.value(0).toInt();
        c.uf = texto(q.value(1));
    }
    return c;
}

// ---------------------------------------------------------------- values handed over

QString SetorDoAdvogado(db::Database& db, const QString& advogado)
{
    if (advogado.isEmpty() || !db.isValid()) return {};
    return escalar(db, s("SELECT Setor FROM Rirod_Advogado WHERE Codigo = :a"), {{s("a"), advogado}});
}

namespace {

EntradaFicha fichaBase(const DadosLancamento& d)
{
    EntradaFicha e;
    e.pasta = d.pasta;
    e.tipoEntrada = d.geraFt;
    e.conta = d.prConta;
    e.cliente = d.cliente;
    e.setor = d.setor;
    return e;
}

} // namespace

EntradaFicha FichaDoMovimento(db::Database& db, const DadosLancamento& d, const ContextoLancamento& c)
{
    EntradaFicha e = fichaBase(d);
    e.movimentacao = d.mov;
    e.data = d.movData;
    e.advogado = d.movAdvogado;
    e.obs = d.movDescricao;
    const QString& p = c.perfil;
    if (!temDiferencaLancamento(p, DiferencaPasta::FichaMovimentoSetorDaPasta) && c.utilizaSetorCustoAdvogado)
        e.setor = SetorDoAdvogado(db, d.movAdvogado);
    const int textoFicha = ValorDiferenca(p, DiferencaPasta::FichaMovimentoTexto);
    if (textoFicha == 1) e.obs = TextoFichaMovimento(d);
    else if (textoFicha == 2) e.obs = TextoCurto(d);
    if (temDiferencaLancamento(p, DiferencaPasta::LancamentoDoUsuario)) {
        e.data = c.hoje;
        e.advogado = c.advogadoLogado;
        e.setor = c.setorLogado;
    }
    if (temDiferencaLancamento(p, DiferencaPasta::LancamentoTextoProprio)) e.obs = TextoBexmor(d, true);
    return e;
}

EntradaFicha FichaAposMovimento(db::Database& db, const DadosLancamento& d, const ContextoLancamento& c)
{
    EntradaFicha e = fichaBase(d);
    e.obs = d.movDescricao;
    e.entradaUnica = c.obrigaFT;
    e.data = d.movData;
    e.movimentacao = d.mov;
    e.advogado = d.movAdvogado;
    if (c.utilizaSetorCustoAdvogado) e.setor = SetorDoAdvogado(db, d.movAdvogado);
    return e;
}

EntradaFicha FichaDaPasta(db::Database& db, const DadosLancamento& d, const ContextoLancamento& c)
{
    Q_UNUSED(db);
    EntradaFicha e = fichaBase(d);
    e.data = c.hoje;
    e.advogado = c.advogadoLogado;
    const QString& p = c.perfil;
    const int textoFicha = ValorDiferenca(p, DiferencaPasta::FichaPastaTexto);
    if (textoFicha == 1) e.obs = TextoFichaPasta(d);
    else if (textoFicha == 2) e.obs = TextoCurto(d);
    else if (textoFicha == 3) e.obs = TextoPellor(d);
    if (temDiferencaLancamento(p, DiferencaPasta::LancamentoTextoProprio)) e.obs = TextoBexmor(d, false);
    // The movement shown, with its date and lawyer; without one, today and the logged lawyer.
    if (temDiferencaLancamento(p, DiferencaPasta::FichaPastaDoMovimento) && d.mov > 0) {
        e.movimentacao = d.mov;
        e.data = d.movData;
        e.advogado = d.movAdvogado;
    }
    if (temDiferencaLancamento(p, DiferencaPasta::FichaPastaSemAdvogado)) e.advogado.clear();
    if (temDiferencaLancamento(p, DiferencaPasta::LancamentoDoUsuario))
        e.setor = c.setorLogado;
    else if (c.utilizaSetorCustoAdvogado && temDiferencaLancamento(p, DiferencaPasta::FichaPastaSetorDoUsuario))
        e.setor = c.setorLogado;
    return e;
}

namespace {

EntradaDebite debiteBase(db::Database& db, const DadosLancamento& d, const ContextoLancamento& c, bool daPasta)
{
    EntradaDebite e;
    e.pasta = d.pasta;
    e.obs = TextoDebite(d, c, daPasta);
    const CidadeDebite cidade = CidadeDoDebite(db, d);
    e.cidade = cidade.id;
    e.uf = cidade.uf;
    e.conta = d.prConta;
    e.setor = d.setor;
    e.cliente = d.cliente;
    return e;
}

} // namespace

EntradaDebite DebiteDoMovimento(db::Database& db, const DadosLancamento& d, const ContextoLancamento& c)
{
    EntradaDebite e = debiteBase(db, d, c, false);
    e.data = d.movData;
    e.movimentacao = d.mov;
    e.advogado = d.movAdvogado;
    const int logado = ValorDiferenca(c.perfil, DiferencaPasta::DebiteAdvogadoLogado);
    if (logado == 1 || (logado == 2 && d.movAdvogado.isEmpty())) e.advogado = c.advogadoLogado;
    return e;
}

EntradaDebite DebiteDaPasta(db::Database& db, const DadosLancamento& d, const ContextoLancamento& c)
{
    EntradaDebite e = debiteBase(db, d, c, true);
    e.data = c.hoje;
    e.advogado = c.advogadoLogado;
    if (temDiferencaLancamento(c.perfil, DiferencaPasta::LancamentoDoUsuario)) e.setor = c.setorLogado;
    return e;
}

// ---------------------------------------------------------------- screens

namespace {

const QStringList& itensFicha()
{
    static const QStringList itens{s("FichasTempo1"), s("FichasTempoSimplificada1"), s("N3RevisoFichasTempo1"),
                                   s("N4FichasTempomododeinsero1")};
    return itens;
}
const QStringList& itensDebite()
{
    static const QStringList itens{s("N1Debites")};
    return itens;
}

// The screen's window offering I: the open one brought forward, or a new one.
template <class I>
I* telaLancamento(const QString& tela, const QStringList& itens, QWidget* pai)
{
    if (QWidget* aberta = TelaFilhaAberta(tela)) {
        I* i = dynamic_cast<I*>(aberta);
        if (!i) {
            ui_common::tellNotAvailable();
            return nullptr;
        }
        TrazParaFrente(aberta);
        return i;
    }
    I* i = nullptr;
    QWidget* w = ui_common::createScreenWith<I>(tela, shell::TMain_Form::instancia() ? nullptr : pai, i);
    if (!w) return nullptr;
    MostraTelaFilha(tela, w, itens);
    return i;
}

} // namespace

ui_common::TelaFichaPasta* IniciaFicha(const EntradaFicha& e, QWidget* pai)
{
    auto* tela = telaLancamento<ui_common::TelaFichaPasta>(s("TForm_ficha"), itensFicha(), pai);
    if (tela) tela->iniciaPasta(e);
    return tela;
}

ui_common::TelaDebitePasta* IniciaDebite(const EntradaDebite& e, QWidget* pai)
{
    auto* tela = telaLancamento<ui_common::TelaDebitePasta>(s("TForm_Debite"), itensDebite(), pai);
    if (tela) tela->iniciaPasta(e);
    return tela;
}

namespace {

// Enables a widget again when a window closes: a child window of the main
// window is destroyed when it closes; a window on its own is hidden (a
// refused close hides nothing).
class ReabilitaAoFechar : public QObject {
public:
    ReabilitaAoFechar(QWidget* janela, QWidget* alvo) : QObject(janela), m_alvo(alvo) { janela->installEventFilter(this); }
    ~ReabilitaAoFechar() override { reabilita(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && !qobject_cast<QMdiSubWindow*>(static_cast<QWidget*>(o)->parentWidget()))
            reabilita();
        return QObject::eventFilter(o, e);
    }

private:
    void reabilita()
    {
        if (m_alvo) m_alvo->setEnabled(true);
        m_alvo = nullptr;
    }
    QPointer<QWidget> m_alvo;
};

} // namespace

bool AbreFichaDoMovimento(int ficha, QWidget* pai, QWidget* abaMovimentacao)
{
    if (ficha <= 0) return false;
    if (QWidget* aberta = TelaFilhaAberta(s("TForm_ficha"))) {
        ui::information(s("Por favor, encerre a operação com a tela de Fichas Tempo e tente novamente."));
        TrazParaFrente(aberta);
        return false;
    }
    auto* tela = telaLancamento<ui_common::TelaFichaPasta>(s("TForm_ficha"), itensFicha(), pai);
    if (!tela) return false;
    // The movement tab waits while the time sheet is open.
    if (auto* janela = dynamic_cast<QWidget*>(tela); janela && abaMovimentacao && abaMovimentacao->isEnabled()) {
        abaMovimentacao->setEnabled(false);
        new ReabilitaAoFechar(janela, abaMovimentacao);
    }
    tela->ProcuraFicha(ficha);
    return true;
}

bool AbreDebiteDoMovimento(int debite, QWidget* pai)
{
    if (debite <= 0) return false;
    if (QWidget* aberta = TelaFilhaAberta(s("TForm_Debite"))) {
        ui::information(s("Por favor, encerre a operação com a tela de Debites e tente novamente."));
        TrazParaFrente(aberta);
        return false;
    }
    auto* tela = telaLancamento<ui_common::TelaDebitePasta>(s("TForm_Debite"), itensDebite(), pai);
    if (!tela) return false;
    tela->ProcuraDebite(debite);
    return true;
}

} // namespace lavrix::folders
