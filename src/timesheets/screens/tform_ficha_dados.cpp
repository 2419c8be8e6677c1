// TForm_ficha: the data tab's field handlers. Each reads the entry as
// typed, runs the field's rule and shows what the rule left; the lists'
// filters and the pickers are wired here too.
#include "timesheets/screens/tform_ficha.h"

#include "timesheets/screens/ambienteficha.h"

#include "timesheets/data/camposdadosficha.h"
#include "timesheets/data/consultasficha.h"
#include "timesheets/data/valoresficha.h"
#include "timesheets/rules/acessosficha.h"
#include "timesheets/rules/camposdados.h"
#include "timesheets/rules/diferencasficha.h"
#include "timesheets/screens/paineldadosficha.h"

#include "core/routines/processos.h"
#include "core/serviceregistry.h"
#include "core/services/formpastas.h"
#include "core/services/regrasperfil.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telapastaconsultivo.h"
#include "ui_common/janelastexto.h"
#include "ui_common/seletores.h"

#include <QTabBar>
#include <QTabWidget>

namespace lavrix::timesheets {

namespace {

// The picker's choice, when one was made and it differs from the current code.
std::optional<QString> outraEscolhaFicha(const QString& operacao, const QString& atual, const QString& argumento,
                                         const QString& texto, bool somenteAtivos = false)
{
    // Shared by the account and folder pickers, which pass a search argument and text besides the
    // current code.
    ui_common::PedidoSeletor p;
    p.operacao = operacao;
    p.atual = atual;
    p.argumento = argumento;
    p.texto = texto;
    p.somenteAtivos = somenteAtivos;
    std::optional<QString> escolhida = ui_common::escolheCodigos(p);
    // An abandoned pick and a pick of the same code both come back as no value, so callers need
    // one test and do not rerun the field rules for nothing. With "12" current, picking "12" gives
    // nullopt.
    if (!escolhida || *escolhida == atual) return std::nullopt;
    return escolhida;
}

} // namespace

void TForm_ficha::ligaDados()
{
    ui::conecta(m_dados, &PainelDadosFicha::advogadoSaiu, this, [this] { advogadoSaiu(); });
    ui::conecta(m_dados, &PainelDadosFicha::pastaSaiu, this, [this] { pastaSaiu(); });
    ui::conecta(m_dados, &PainelDadosFicha::contaSaiu, this, [this] { contaSaiu(); });
    ui::conecta(m_dados, &PainelDadosFicha::setorSaiu, this, [this] { setorSaiu(); });
    ui::conecta(m_dados, &PainelDadosFicha::escolheCliente, this, [this] { escolheClienteDados(); });
    ui::conecta(m_dados, &PainelDadosFicha::escolhePasta, this, [this] { escolhePastaDados(); });
    ui::conecta(m_dados, &PainelDadosFicha::escolheConta, this, [this] { escolheContaDados(); });
    ui::conecta(m_dados, &PainelDadosFicha::escolheTipoServico, this, [this] { escolheTipoServicoDados(); });
    ui::conecta(m_dados, &PainelDadosFicha::abrePasta, this, [this] { abrePastaDados(); });
    ui::conecta(m_dados, &PainelDadosFicha::shortCodeSaiu, this, [this] { shortCodeSaiu(); });
    ui::conecta(m_dados, &PainelDadosFicha::tipoMudou, this, [this](int tipoF) { tipoMudou(tipoF); });
    ui::conecta(m_dados, &PainelDadosFicha::expandeObservacao, this, [this] {
        // Works while browsing too, as digitada() then reads over the stored entry. A text of
        // blanks alone opens no window.
        const QString obs = digitada().obs;
        if (!obs.trimmed().isEmpty()) ui_common::MostraTexto(obs, QStringLiteral("Observação Ficha"), this);
    });
    // The lists offer, while open, what the installation and the profile
    // allow; what the filters need is read once each time a list drops down.
    struct EstadoListas {
        QString instalacao;
        bool somenteSetoresAtivos = false;
        // An absent list and an empty one are different values here, and both reach the offer
        // rules as they are.
        std::optional<QStringList> advogados, setores;
        QStringList tiposDaMovimentacao;
    };
    // Shared ownership keeps the state alive after ligaDados returns: the preparation writes it
    // and the three filters read the same object.
    auto estado = std::make_shared<EstadoListas>();
    m_dados->definePreparo([this, estado] {
        db::Database& db = core::database();
        // Read at each drop-down because the service types depend on the folder and movement typed
        // at that moment.
        const FichaTempo f = digitada();
        estado->instalacao = core::datamGer().instalacao();
        estado->somenteSetoresAtivos = LeConfiguracaoCamposFicha(db).somenteSetoresAtivos;
        estado->advogados = core::ValoresPerfilRegra(QStringLiteral("advogado"), false);
        estado->setores = core::ValoresPerfilRegra(QStringLiteral("setor_custo"), false);
        estado->tiposDaMovimentacao = TiposServicoDaMovimentacao(db, f.pasta, f.mov);
    });
    // The filters work on the prepared state only. A query placed in them would be repeated for
    // the items of a list instead of running once per opening.
    m_dados->defineFiltros(
        [estado](const ItemListaFicha& a) { return AdvogadoOferecido(estado->instalacao, a, estado->advogados); },
        [estado](const ItemListaFicha& s) {
            return SetorOferecido(estado->instalacao, estado->somenteSetoresAtivos, s, estado->setores);
        },
        [estado](const ItemListaFicha& t) { return TipoServicoOferecido(t, estado->tiposDaMovimentacao); });
}

// Built anew at each call, so the mode and the parameters are those of the moment. Call it after
// any mode change, since inserindo is fixed when it is built.
ContextoCamposFicha TForm_ficha::contextoCampos() const
{
    db::Database& db = core::database();
    ContextoCamposFicha c;
    c.instalacao = core::datamGer().instalacao();
    c.inserindo = m_modo == Modo::Inserindo;
    c.fichaSimplificada = LeConfiguracaoFicha(db).fichaSimplificada;
    c.utilizaSetorCustoAdvogado = parametroFicha("UtilizaSetorCustoAdvogado");
    c.pesquisarCtaIdentAntesCliente = parametroFicha("PesquisarCtaIdentAntesCliente");
    c.clienteSetor = LeConfiguracaoCamposFicha(db).clienteSetor;
    c.setoresPerfil = core::ValoresPerfilRegra(QStringLiteral("setor_custo"), true);
    return c;
}

void TForm_ficha::mostraDigitada(const FichaTempo& f, const QString& descricaoPasta)
{
    // Only an insert is kept in m_nova. An edit on the data tab must leave m_lida as stored, and
    // the changed fields live in the panel until the save.
    if (m_modo == Modo::Inserindo) m_nova = f;
    m_dados->mostra(f, descricaoPasta);
    // The name is looked up from the code in f, so it stays in step when a rule has replaced the
    // client.
    m_dados->defineNomeCliente(NomeCodigoFicha(core::database(), QStringLiteral("Cliente"), f.cliente));
}

void TForm_ficha::shortCodeSaiu()
{
    if (m_modo == Modo::Navegando || m_dados->shortCode().isEmpty()) return;
    FichaTempo f = digitada();
    const QString cliente = ClientePorShortCode(core::database(), m_dados->shortCode());
    // An unknown short code changes nothing in the entry.
    if (cliente.isEmpty()) return;
    f.cliente = cliente;
    // Shown before DBEdit1Exit(), which takes no argument and so can only find the new client in
    // the screen's own state.
    mostraDigitada(f, DescricaoPasta(core::database(), f.pasta));
    DBEdit1Exit();
    // The next field depends on the installation: the account where the client leads to it,
    // otherwise the folder.
    const bool conta = TemDiferencaFicha(core::datamGer().instalacao(), DiferencaFicha::ClienteSegueParaConta);
    m_dados->focaCampo(conta ? "edtConta" : "edtPasta");
}

void TForm_ficha::tipoMudou(int tipoF)
{
    if (m_modo == Modo::Navegando) return;
    FichaTempo f = digitada();
    // The type from the signal is set over the one read from the panel, so the entry carries the
    // new choice.
    f.tipoF = tipoF;
    mostraDigitada(f, DescricaoPasta(core::database(), f.pasta));
    // The billable time and the calculators are for time sheets only.
    m_dados->mostraHoraCobravel(tipoF == 0 && acessoFicha(acessos::FichaTempoHoraCobravel));
    // The calculators depend on the type alone, while the billable time also needs its access.
    // Type 0 without that access shows the calculators but no billable time.
    m_dados->mostraCalculadoraHoras(tipoF == 0);
}

// A picker puts a browsed entry into edit itself.
bool TForm_ficha::editaParaEscolher() { return m_modo != Modo::Navegando || iniciaEdicao(); }

void TForm_ficha::mostraAvisoIdioma(const QString& aviso)
{
    // An empty text clears the notice. The invalid QColor() then gives the tab its default colour
    // back; the red makes a notice noticeable from the other tabs as well.
    m_dados->defineAvisoIdioma(aviso);
    pcPrincipal->tabBar()->setTabTextColor(pcPrincipal->indexOf(tsDados), aviso.isEmpty() ? QColor() : QColor(Qt::red));
}

void TForm_ficha::advogadoSaiu()
{
    if (m_modo == Modo::Navegando) return;
    FichaTempo f = digitada();
    // The rule changes f in place and receives the sector registered for the lawyer just typed,
    // not the one of the stored entry.
    SaidaAdvogado(contextoCampos(), f, LeAdvogadoFicha(core::database(), f.advogado).setor);
    mostraDigitada(f, DescricaoPasta(core::database(), f.pasta));
}

void TForm_ficha::pastaSaiu()
{
    if (m_modo == Modo::Navegando) return;
    db::Database& db = core::database();
    FichaTempo f = digitada();
    // The outcome carries either an error or the folder's description, while the other changes are
    // made in f itself.
    const DesfechoSaidaPasta d = SaidaPasta(db, contextoCampos(), f, LeAdvogadoFicha(db, f.advogado).setor);
    if (d.erro) {
        ui::error(*d.erro);
        // On an error f is dropped and the typed text stays for correction. The panel must keep a
        // child named edtPasta, as the pointer is used directly.
        m_dados->findChild<QWidget*>(QStringLiteral("edtPasta"))->setFocus();
        return;
    }
    mostraDigitada(f, d.descricao);
    // The folder may have brought another client, so the requesters are loaded again; the call
    // does nothing when the client is the same.
    carregaSolicitantes(f.cliente);
}

void TForm_ficha::contaSaiu()
{
    if (m_modo == Modo::Navegando) return;
    db::Database& db = core::database();
    FichaTempo f = digitada();
    // Kept from before the rule, which may fill in or replace the client, so that the end of the
    // method can tell whether it changed.
    const QString clienteAntes = f.cliente;
    DesfechoConta d = SaidaConta(db, contextoCampos(), f);
    if (d.erro) {
        ui::warning(*d.erro);
        return;
    }
    if (!d.clientes.isEmpty()) {
        // Several active clients have the account: one of them.
        QStringList aspas;
        // The picker takes the candidates as one quoted list: clients 10 and 25 become '10','25'.
        for (const QString& c : d.clientes) aspas << QLatin1Char('\'') + c + QLatin1Char('\'');
        const std::optional<QString> escolhido =
            outraEscolhaFicha(QStringLiteral("IniciaCliAtivosPRConta"), QString(), aspas.join(QLatin1Char(',')), QString());
        // Abandoning the choice also drops what the rule did to f, as nothing has been shown yet.
        if (!escolhido) return;
        f.cliente = *escolhido;
        // The rule runs again because its first run did not have the chosen client.
        SaidaConta(db, contextoCampos(), f);
    }
    mostraDigitada(f, DescricaoPasta(db, f.pasta));
    // The client checks run only for a real change, and after the entry is shown, because they
    // read it from the screen.
    if (f.cliente != clienteAntes) DBEdit1Exit();
}

void TForm_ficha::setorSaiu()
{
    if (m_modo == Modo::Navegando) return;
    FichaTempo f = digitada();
    // The rule decides from the installation and from whether the sector is active, and returns
    // the code the entry will keep.
    f.setor = SaidaSetor(core::datamGer().instalacao(), f.setor, SetorAtivo(core::database(), f.setor));
    mostraDigitada(f, DescricaoPasta(core::database(), f.pasta));
}

void TForm_ficha::escolheClienteDados()
{
    if (!editaParaEscolher()) return;
    FichaTempo f = digitada();
    const std::optional<QString> c = ui_common::escolheCliente(f.cliente, m_modo == Modo::Inserindo);
    // Abandoning the picker or choosing the same client ends here, so the client checks are not
    // repeated.
    if (!c || *c == f.cliente) return;
    f.cliente = *c;
    mostraDigitada(f, DescricaoPasta(core::database(), f.pasta));
    DBEdit1Exit();
}

void TForm_ficha::escolhePastaDados()
{
    if (!editaParaEscolher()) return;
    FichaTempo f = digitada();
    // Folders are picked within a client. Without one, the user goes to the client picker unless a
    // profile rule governs the client, and then has to ask for the folder again.
    if (f.cliente.isEmpty()) {
        ui::warning(QStringLiteral("Favor selecionar o cliente primeiro."));
        if (!core::RegraPerfilCliente()) escolheClienteDados();
        return;
    }
    // The client limits the search and the account goes along as the text.
    const std::optional<QString> escolhida = outraEscolhaFicha(QStringLiteral("IniciaPastaCliente"), f.pasta, f.cliente, f.prConta);
    if (!escolhida) return;
    f.pasta = *escolhida;
    // Shown first because pastaSaiu() reads the entry again through digitada(); the local f is not
    // handed over.
    mostraDigitada(f, DescricaoPasta(core::database(), f.pasta));
    pastaSaiu();
}

void TForm_ficha::escolheContaDados()
{
    if (!editaParaEscolher()) return;
    FichaTempo f = digitada();
    // Checked before the picker opens, so a refusal costs the user no choice.
    if (const auto recusa = RecusaContaSemCliente(contextoCampos(), f)) {
        ui::warning(*recusa);
        return;
    }
    // Only active accounts are offered when inserting under that setting. An edit still offers the
    // inactive ones, which an older entry may use.
    const std::optional<QString> escolhida =
        outraEscolhaFicha(QStringLiteral("IniciaConFTDebite"), f.prConta, f.cliente, f.setor,
                          m_modo == Modo::Inserindo && LeConfiguracaoCamposFicha(core::database()).apenasContasAtivas);
    if (!escolhida) return;
    f.prConta = *escolhida;
    mostraDigitada(f, DescricaoPasta(core::database(), f.pasta));
    // The choice goes through the same rule as a typed account, including the pick among several
    // clients.
    contaSaiu();
}

void TForm_ficha::escolheTipoServicoDados()
{
    if (!editaParaEscolher()) return;
    FichaTempo f = digitada();
    const QString tipo = ui_common::escolheCodigo(QStringLiteral("IniciaTipoServico"), f.tipo);
    // This picker returns a plain code, so an equal one is how no change shows.
    if (tipo == f.tipo) return;
    // Tested before the entry is touched, so a refused type leaves the old one in place.
    if (const auto recusa = RecusaTipoServico(TipoServicoAtivo(core::database(), tipo))) {
        ui::warning(*recusa);
        return;
    }
    f.tipo = tipo;
    mostraDigitada(f, DescricaoPasta(core::database(), f.pasta));
}

void TForm_ficha::abrePastaDados()
{
    // Needs no edit mode: the folder of a browsed entry can be opened too.
    const QString pasta = digitada().pasta;
    if (pasta.isEmpty()) return;
    m_dados->habilitaAbrePasta(false);
    // The destructor enables the button again on each way out of the method, including the early
    // return and an exception.
    struct Reabilita {
        PainelDadosFicha* p;
        ~Reabilita() { p->habilitaAbrePasta(true); }
    } reabilita{m_dados};
    // A consultive folder opens in its own screen, searched; any other in the folder screen.
    if (core::IDFormPasta(pasta, 9, true) == 3) {
        ui_common::TelaPastaConsultivo* consultivo = nullptr;
        if (QWidget* w = ui_common::createScreenWith(QStringLiteral("TfrmPastaSimplificada_Consultivo"), window(), consultivo)) {
            // The folder is searched before the window is shown, so it appears already filled. The
            // pointer is used only when a screen was created.
            consultivo->ProcuraPasta(pasta, false);
            w->show();
        }
        // Leaves even when no consultive screen could be created; such a folder does not fall
        // through to the ordinary one.
        return;
    }
    // A null result opens nothing.
    if (QWidget* w = core::requireService<core::FormPastas>().abreext(pasta)) w->show();
}

} // namespace lavrix::timesheets
