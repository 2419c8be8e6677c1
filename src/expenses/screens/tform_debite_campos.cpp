// The expense screen's field reactions: the folder typed while inserting,
// leaving the client (notices, highlight, requesters, sector), the lawyers
// and the identifier account, and the "Não Cobrar" box.
#include "core/datamodule/consultasdados.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/contasidentificadoras.h"
#include "core/routines/personalizatela.h"
#include "core/session.h"
#include "expenses/data/pastadebite.h"
#include "expenses/data/registrodebites.h"
#include "expenses/screens/paineldadosdebite.h"
#include "expenses/screens/paineldadosintegracaodebite.h"
#include "expenses/screens/painelpesquisadebite.h"
#include "expenses/screens/tform_debite.h"
#include "platform/text/texthelpers.h"
#include "core/serviceregistry.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace lavrix::expenses {

using ::lavrix::text::s;
using ::lavrix::text::texto;

// ---------------------------------------------------------------- field reactions

void TForm_Debite::reageNaoCobrar(bool marcado)
{
    // Ticking or unticking opens an edit if needed and lets the rule work out the new status and
    // history; the save is left to the user.
    if (!m_registro.isActive() || m_registro.isEmpty()) return;
    if (!m_registro.isEditing()) {
        // A refused edit puts the box back.
        try {
            m_registro.edit();
        } catch (...) {
            // The box has already changed on screen by now. If the user ticked it and edit()
            // throws, it is shown unticked again, matching the unchanged record; the exception
            // then goes on to the caller.
            dados->mostraNaoCobrar(!marcado);
            throw;
        }
    }
    const ReacaoNaoCobrar r =
        ReageNaoCobrar(marcado, texto(m_registro.value(s("Hist"))), QDateTime::currentDateTime(), core::session().userCode);
    // Both values come from the same rule call and must be written together, so that the history
    // tells of the status the record really has.
    m_registro.setValue(s("Status"), r.status);
    m_registro.setValue(s("Hist"), r.hist);
}

void TForm_Debite::pastaDigitada()
{
    // Reads the edit box and not the record, so escolhePasta() must have set the folder before
    // calling.
    const QString codigo = dados->edtPasta->text().trimmed();
    if (codigo.isEmpty() || !m_registro.isEditing()) return;
    // A folder that is not registered sends the focus back (the validator
    // tells why); without the pickers nothing is validated.
    if (ui_common::Seletores* seletores = core::service<ui_common::Seletores>()) {
        ui_common::PedidoSeletor p;
        p.operacao = s("askPasta");
        p.atual = codigo;
        // A blank answer means the code was not accepted. The return also skips the filling below,
        // so no field is taken from a folder that doesn't exist.
        if (seletores->escolhe(p).trimmed().isEmpty()) {
            dados->edtPasta->setFocus();
            return;
        }
    }
    // Filling from the folder is for a new expense started by m_novoPorInserir and outside the
    // integration layout. An existing expense keeps its fields when its folder changes by typing.
    if (!inserindo() || !m_novoPorInserir || m_integracao) return;
    db::Database base = m_registro.database();
    const std::optional<PastaDebite> p = LePastaDebite(base, codigo);
    if (!p) return;
    core::TDatam_Ger& dm = core::datamGer();
    // Settings and current values are collected first, so the rule gets all it needs as data and
    // no database.
    EntradaPreenchePasta e;
    e.instalacao = dm.instalacao();
    e.levarIdentCli = dm.LeParametroLogico(s("LevarIdentCliParaDebite"));
    e.utilizaSetorPastaNoDebite = dm.LeParametroLogico(s("UtilizaSetorPastaNoDebite"));
    e.inserindo = true;
    e.obsAtual = texto(m_registro.value(s("Obs")));
    const AdvogadoDebite* adv = AchaAdvogadoDebite(m_advogados, texto(m_registro.value(s("Advogado"))));
    if (adv) e.setorAdvogadoCreditar = adv->setor;
    // A lawyer that isn't in the list and one without a sector count the same.
    e.advogadoAtualSemSetor = !adv || adv->setor.isEmpty();
    // Account, description and client are overwritten in any case, and the text already typed goes
    // in as obsAtual so the rule can take it into account. Sector, state and city are optional:
    // when the rule gives none, the field keeps its value.
    const PreenchimentoPasta r = PreencheDebiteDaPasta(*p, e);
    m_registro.setValue(s("PRConta"), r.prConta);
    m_registro.setValue(s("Obs"), r.obs);
    m_registro.setValue(s("Cliente"), r.cliente);
    if (r.setor) m_registro.setValue(s("Setor"), *r.setor);
    if (r.uf) m_registro.setValue(s("UF"), *r.uf);
    if (r.cidade) m_registro.setValue(s("DBT_CPT_ID"), *r.cidade);
}

void TForm_Debite::clienteSaiu()
{
    if (!m_registro.isActive() || m_registro.isEmpty()) return;
    const QString cliente = texto(m_registro.value(s("Cliente"))).trimmed();
    db::Database base = m_registro.database();
    core::TDatam_Ger& dm = core::datamGer();
    // The result is empty for a client that isn't found; the code below then treats it as not
    // foreign, with language 0.
    const std::optional<ClienteDebite> c = LeClienteDebite(base, cliente);
    if (inserindo()) {
        const bool exterior = c && c->exterior;
        core::DestacaPainel(dados, exterior && ComportamentoDebiteDaInstalacao(dm.instalacao()).destacaClienteExterior,
                            dm.instalacao());
        // While inserting, this sets the base text of the notice. The language notice below is
        // built from the label's current text, so the two can't change places.
        dados->lblAviso->setText(AvisoClienteExteriorDebite(exterior, c ? c->idioma : 0));
    }
    if (!cliente.isEmpty()) {
        dados->lblAviso->setText(
            AvisoIdiomaFaturaDebite(dados->lblAviso->text(), core::BuscaIdiomaCliente(cliente).trimmed().toInt()));
        preencheSolicitantes(cliente);
        // The client's sector fills a blank field and doesn't replace one already chosen. It also
        // needs an open edit and the cliente_setor setting.
        if (m_registro.isEditing() && dm.sistemaLogico(s("cliente_setor")) && texto(m_registro.value(s("Setor"))).isEmpty()) {
            const QString setor = core::DescobreSetor(cliente);
            if (!setor.isEmpty()) m_registro.setValue(s("Setor"), setor);
        }
    }
    // Also runs for a blank client, so that the name labels of both layouts follow it.
    LocalizaNomeCliente();
}

void TForm_Debite::LocalizaNomeCliente()
{
    // Without a row both strings are empty, so the labels don't go on showing the previous client.
    const bool comLinha = m_registro.isActive() && !m_registro.isEmpty();
    const QString nomeRegistro = comLinha ? texto(m_registro.value(s("Cli_Ext"))) : QString();
    const QString codigo = comLinha ? texto(m_registro.value(s("Cliente"))).trimmed() : QString();
    struct Layout {
        QLabel* rotulo;
        QLabel* nome;
        QString* ultimo;
    };
    // Each layout has its own labels and its own last code looked up. The pointer to that code
    // lets the loop write it back into the right panel.
    const Layout layouts[] = {{dados->lblCliExt, dados->lblNomeCliente, &dados->ultimoClienteNome},
                              {dadosIntegracao->lblCliExt, dadosIntegracao->lblNomeCliente, &dadosIntegracao->ultimoClienteNome}};
    for (const Layout& l : layouts) {
        l.rotulo->setText(nomeRegistro);
        const ExibicaoNomeClienteDebite e = ExibeNomeClienteDebite(m_registro.isEditing(), codigo, *l.ultimo, l.nome->text());
        l.rotulo->setVisible(e.rotuloVisivel);
        // The rule asks for a lookup based on the edit mode, the code, the last code and the name
        // on screen. When it doesn't, the name stays as it is and no description is fetched.
        if (!e.consulta) continue;
        *l.ultimo = codigo;
        l.nome->setText(core::BuscaDescricao(codigo, 0));
    }
}

void TForm_Debite::obsEntrou()
{
    // Writes the foreign-client notice afresh, replacing whatever clienteSaiu() had put in the
    // label.
    if (!inserindo()) return;
    db::Database base = m_registro.database();
    const std::optional<ClienteDebite> c = LeClienteDebite(base, texto(m_registro.value(s("Cliente"))));
    dados->lblAviso->setText(AvisoClienteExteriorDebite(c && c->exterior, c ? c->idioma : 0));
}

// The requester lists of the search and of the record, for a client.
void TForm_Debite::preencheSolicitantes(const QString& cliente)
{
    // Moving through ten rows of client 100 reads the contacts once; the first row of client 200
    // reads them again. A blank client keeps the lists that are there. The remembered client is
    // shared by the search and the record, as both lists are filled together.
    if (cliente.isEmpty() || m_clienteSolicitantes == cliente) return;
    m_clienteSolicitantes = cliente;
    db::Database base = m_registro.database();
    const QList<SolicitanteDebite> contatos = SolicitantesDebite(base, cliente);
    QStringList nomes;
    for (const SolicitanteDebite& c : contatos) nomes << c.nome;
    pesquisa->preencheSolicitantes(cliente, nomes);
    dados->preencheSolicitantes(contatos);
}

void TForm_Debite::clientePesquisaSaiu()
{
    const QString cliente = pesquisa->edtCliente->text().trimmed();
    db::Database base = m_registro.database();
    // A code that isn't a registered client, such as one half typed, leaves both requester lists
    // alone.
    if (LeClienteDebite(base, cliente)) preencheSolicitantes(cliente);
}

void TForm_Debite::advogadoSaiu(bool segundo)
{
    // segundo chooses between AdvServ and Advogado, and the rule is told which one was left. An
    // empty result keeps the current sector.
    const QString codigo = texto(m_registro.value(segundo ? s("AdvServ") : s("Advogado")));
    const std::optional<QString> setor =
        SetorAoSairAdvogado(core::datamGer().instalacao(), core::datamGer().LeParametroLogico(s("UtilizaSetorPastaNoDebite")),
                            inserindo(), AchaAdvogadoDebite(m_advogados, codigo), texto(m_registro.value(s("Setor"))), segundo);
    if (setor) m_registro.setValue(s("Setor"), *setor);
}

void TForm_Debite::contaSaiu()
{
    // Runs for an account picked in escolheConta() and works out the sector from account, client,
    // folder and lawyer.
    core::TDatam_Ger& dm = core::datamGer();
    db::Database base = m_registro.database();
    EntradaContaDebite e;
    e.instalacao = dm.instalacao();
    e.inserindo = inserindo();
    e.utilizaSetorContaIdent = dm.LeParametroLogico(s("UtilizaSetorContaIdent"));
    e.cliente = texto(m_registro.value(s("Cliente")));
    e.conta = texto(m_registro.value(s("PRConta")));
    e.pasta = texto(m_registro.value(s("Pasta")));
    // An account's sector is looked up for a client and an account together; with either blank,
    // setorConta keeps its initial value.
    if (!e.cliente.isEmpty() && !e.conta.isEmpty()) e.setorConta = core::SetorDaContaCliente(base, e.cliente, e.conta);
    if (const AdvogadoDebite* a = AchaAdvogadoDebite(m_advogados, texto(m_registro.value(s("Advogado")))))
        e.setorAdvogadoCreditar = a->setor;
    if (const std::optional<QString> setor = SetorAoEscolherConta(e)) m_registro.setValue(s("Setor"), *setor);
}

} // namespace lavrix::expenses
