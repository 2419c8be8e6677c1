// The client registry's record writes: a new row's defaults, the save with
// its checks and the rename of a changed code, cancel, delete, the code
// change, the status and supplier changes and the folder number.
#include "registries/screens/tform_cliente.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/documentosged.h"
#include "core/routines/localsettings.h"
#include "core/routines/personalizatela.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/query.h"
#include "platform/money/currency.h"
#include "platform/report/bandedreport.h"
#include "platform/report/datasource.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/data/clientedados.h"
#include "registries/reports/relatoriosclientes.h"
#include "registries/rules/cliente_regras.h"
#include "registries/screens/painelcadastrocliente.h"
#include "registries/screens/painelcontrolecliente.h"
#include "registries/screens/painelfinanceirocliente.h"
#include "registries/screens/painelpesquisacliente.h"
#include "registries/screens/abadetalhecliente.h"
#include "ui_common/telaetiquetapadrao.h"
#include "ui_common/telapropostas.h"
#include "ui_common/telaslancamentopasta.h"
#include "registries/screens/coderegistryscreen.h"
#include "ui_common/campocpfcnpj.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridpopup.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telaslancamentocliente.h"
#include "ui_common/search/pesquisas.h"
#include "ui_common/seletores.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {

// The data module's client list follows every change of the clients.
void reabreListaClientesGravados()
{
    // A lookup that is missing or was never opened has nothing out of date, so it is left alone. A
    // failing refresh is swallowed here because callers reach this point after their own write has
    // gone through, and a list that cannot be read must not make that write look failed.
    db::RecordSet* l = core::datamGer().lookup(QStringLiteral("TClienteList"));
    if (!l || !l->isActive()) return;
    try {
        l->refresh();
    } catch (const std::exception&) {
        // Read again on its next opening.
        l->close();
    }
}

} // namespace

// Fills the defaults straight into r. Most fields are overwritten whatever they hold; those going
// through defineNulo keep a value the row already has. The order matters for cf_codcontabil, which
// can be written twice.
void TForm_cliente::novoRegistro(db::RecordSet& r)
{
    // Writes the default only where the field is still null, so a Retem already holding 0 stays 0
    // and only a null one becomes 1.
    const auto defineNulo = [&r](const char* campo, const QVariant& v) {
        if (r.value(QString::fromLatin1(campo)).isNull()) r.setValue(QString::fromLatin1(campo), v);
    };
    // The session's unit is proposed only when there is one and the variant does not ask for new
    // clients without a unit; otherwise Unidade is not touched.
    if (!m_variante.semUnidadePadrao && !core::session().unit.isEmpty()) r.setValue(QStringLiteral("Unidade"), core::session().unit);
    r.setValue(QStringLiteral("pessoa_fisica"), 0);
    if (m_variante.ulmo) r.setValue(QStringLiteral("cf_codcontabil"), QStringLiteral("1.1.2.01.001"));
    // Only mode 99 starts a row as "Suspect"; modes 1 and 2 both start it as "Ativo".
    r.setValue(QStringLiteral("Status"), m_modo == ModoProspects ? QStringLiteral("Suspect") : QStringLiteral("Ativo"));
    r.setValue(QStringLiteral("Cad_por"), core::session().userCode);
    r.setValue(QStringLiteral("Dt_cad"), QDateTime::currentDateTime());
    r.setValue(QStringLiteral("Moeda"), QStringLiteral("R$"));
    r.setValue(QStringLiteral("idioma"), 2);
    r.setValue(QStringLiteral("Idioma_FT_Deb"), 0);
    defineNulo("Ing", 0);
    defineNulo("Retem", 1);
    defineNulo("RetemFor", 0);
    defineNulo("SolicitanteFT", 0);
    defineNulo("SolicitanteDB", 0);
    r.setValue(QStringLiteral("TipoCF"), QStringLiteral("C"));
    // Must stay after the variant's fixed account: with the parameter on, the next sequential
    // number replaces "1.1.2.01.001"; with it off, the fixed account stands.
    if (core::datamGer().LeParametroLogico(QStringLiteral("CodigoContabilSequencial")))
        r.setValue(QStringLiteral("cf_codcontabil"), QString::number(core::NumeraCodContabil(core::database())));
}

// Both rights are checked before anything changes, so a refused insert leaves the current row, the
// tab and the typed birthday as they were.
void TForm_cliente::insere()
{
    if (!podeAlterar(true)) return;
    if (!core::VerificaAcesso(QString::fromLatin1(AcessoInserirCliente(m_perfil, m_modo)))) return;
    // A row can only be appended to an open set, so the query is opened empty when no search has
    // run yet.
    if (!Tcliente->isActive()) abreVazio();
    // antesDeGravar hands this code to the save checks as the starting one. Left filled, the new
    // row would be compared with the code of a client handled earlier.
    m_codigoInicial.clear();
    m_aniversarioDigitado.clear();
    PageControl1->setCurrentWidget(tbsCliente);
    Tcliente->append();
    cadastro->edtAniversario->clear();
    cadastro->edtCodigo->setFocus();
}

void TForm_cliente::antesDeGravar(db::RecordSet& r)
{
    ContextoGravacaoCliente c;
    c.perfil = m_perfil;
    c.modo = m_modo;
    c.codigoInicial = m_codigoInicial;
    c.form = this;
    c.usuario = core::session().userCode;
    // Cleared first so that an id left by an earlier rename cannot redirect this save. After the
    // checks, a valid property means this very save moved the row.
    r.setProperty("lavrix_id_renomeado", QVariant());
    ValidaGravacaoCliente(core::database(), r, c);
    // The row moved to a new id_cliente under its new code: it is written
    // there, never to the row the rename deleted.
    const QVariant novoId = r.property("lavrix_id_renomeado");
    if (!novoId.isValid()) return;
    // Builds the SET list from the table's own columns, taking those the row carries as data
    // fields. Identity columns and id_cliente stay out, since the id belongs in the WHERE. A
    // column Nome with a field Nome gives "Nome = :nome".
    QStringList sets;
    for (const core::ColunaInfo& col : core::colunasDaTabela(core::database(), QStringLiteral("Rirod_CliFor"))) {
        const db::Field* f = r.findField(col.coluna);
        if (!f || !f->isData() || col.identidade || col.coluna.compare(QLatin1String("id_cliente"), Qt::CaseInsensitive) == 0)
            continue;
        sets << QStringLiteral("%1 = :%2").arg(col.coluna, f->name().toLower());
    }
    r.setUpdateSql(QStringLiteral("UPDATE Rirod_CliFor SET %1 WHERE id_cliente = :id_cliente").arg(sets.join(QStringLiteral(", "))));
    // The statement's :id_cliente is taken from the row, so the new id has to be in the field
    // before the update runs. Without it the WHERE would look for the old id.
    r.fieldByName(QStringLiteral("id_cliente")).setValue(novoId);
}

// Returns true when the record is saved or when nothing was being edited, which lets ok() close
// the window. On false the caller must keep the window open, as the changes are not stored.
bool TForm_cliente::grava()
{
    if (!Tcliente->isEditing()) return true;
    // Read before saving, because a successful save ends the Insert state and the choice between
    // searching again and only refreshing the list depends on it further down.
    const bool novo = Tcliente->state() == db::DataSetState::Insert;
    // The folder number of a new client with a code.
    if (novo && !Tcliente->value(QStringLiteral("Codigo")).toString().trimmed().isEmpty()
        && Tcliente->value(QStringLiteral("Short_code")).toString().trimmed().isEmpty())
        Tcliente->setValue(QStringLiteral("Short_code"),
                           CalculaShortCodeCliente(core::database(), Tcliente->value(QStringLiteral("Codigo")).toString().trimmed(),
                                                   Tcliente->value(QStringLiteral("GrupoCli")).toString(), m_perfil,
                                                   core::datamGer().LeParametroLogico(QStringLiteral("ValidaShortCode"))));
    // An empty text means no birthday was typed, and DATA_NASC stays as it is. The typed text is
    // dropped only after a successful save, so a second attempt after a failure applies it again.
    if (!m_aniversarioDigitado.isEmpty())
        Tcliente->setValue(QStringLiteral("DATA_NASC"),
                           DataNascParaGravar(Tcliente->value(QStringLiteral("DATA_NASC")).toString(), m_aniversarioDigitado));
    db::Database base = core::database();
    // When the setting asks for a billing address check and it does not pass, the save stops
    // before the key is set and the transaction opens. The row stays in edit on the client tab,
    // with the code focused only if it can be typed in.
    if (ValidaEnderecoCobrancaCliente(base) && !ClassificaEnderecoCobranca(*Tcliente)) {
        PageControl1->setCurrentWidget(tbsCliente);
        if (!cadastro->edtCodigo->isReadOnly()) cadastro->edtCodigo->setFocus();
        return false;
    }
    core::DefineChaveGravacao(*Tcliente, QStringLiteral("id_cliente"));
    // The code as saved (the refresh may leave a new row outside the result).
    const QString codigo = Tcliente->value(QStringLiteral("Codigo")).toString().trimmed();
    bool ok = false;
    {
        // The rename of a changed code and the row's update hold together.
        db::Database db = core::database();
        db::Transaction t(db);
        ok = core::SalvaDataSet(*Tcliente, QStringLiteral("Rirod_CliFor"));
        // Removes the statement antesDeGravar may have built for a renamed row, whether or not the
        // save worked, so it does not serve the next record saved.
        Tcliente->setUpdateSql(QString());
        if (ok) t.commit();
    }
    if (!ok) {
        // The row may have left edit mode, and a value can only be set while it is being edited,
        // hence the first test. A blank birthday is shown again as "0000".
        if (Tcliente->isEditing() && Tcliente->value(QStringLiteral("DATA_NASC")).toString().trimmed().isEmpty())
            Tcliente->setValue(QStringLiteral("DATA_NASC"), QStringLiteral("0000"));
        return false;
    }
    m_aniversarioDigitado.clear();
    SincronizaClienteAdvogado(core::database(), codigo);
    // Opened from the invoice register, the window reports the code and closes, so no new search,
    // count or change of current client follows.
    if (m_registroFaturas) {
        if (retornoFaturas()) retornoFaturas()(codigo);
        close();
        return true;
    }
    // A new client may lie outside the current result, so the search runs again and goes to its
    // code. An edited one is already in the result, and only the shared list needs refreshing.
    if (novo) pesquisaDeNovo(codigo);
    else reabreListaClientesGravados();
    mostraContagem();
    seguirClienteAtual();
    return true;
}

// Repeats the search and, given a code, moves to it. An empty code repeats the current search
// without locating a row.
void TForm_cliente::pesquisaDeNovo(const QString& localizar)
{
    reabreListaClientesGravados();
    // If proc holds "B20" and the client is "A10", the old criteria could hide it: they are
    // cleared, the unit goes back to its first entry and "A10" is searched. If proc already holds
    // "A10", the other criteria stay.
    if (!localizar.isEmpty() && pesquisa->proc->text() != localizar) {
        SpeedButton2Click();
        pesquisa->DblUnidade->setCurrentIndex(0);
        pesquisa->proc->setText(localizar);
    }
    SpeedButton3Click();
    if (!localizar.isEmpty()) Tcliente->locate(QStringLiteral("Codigo"), localizar);
}

void TForm_cliente::cancela()
{
    if (!Tcliente->isEditing()) return;
    // A record without changes is dropped without asking.
    if (core::RegistroAlterado(*Tcliente)
        && !ui::confirm(QStringLiteral("Deseja cancelar as alterações? Todas as informações não gravadas serão perdidas.")))
        return;
    // Taken before cancel(), which discards the edited values and, for a new client, the row
    // itself; the audit entry below still needs them.
    const QString codigo = Tcliente->value(QStringLiteral("Codigo")).toString();
    const QString nome = Tcliente->value(QStringLiteral("Nome")).toString();
    const QString razao = Tcliente->value(QStringLiteral("Razao")).toString();
    const int filial = Tcliente->value(QStringLiteral("Filial")).toInt();
    Tcliente->cancel();
    m_aniversarioDigitado.clear();
    core::GravaSeg(QStringLiteral("TCliFor"), QStringLiteral("Alt.Cance"), codigo, nome, razao, Currency(filial));
    seguirClienteAtual();
}

void TForm_cliente::ok()
{
    if (Tcliente->isEditing() && !grava()) return;
    close();
}

void TForm_cliente::apaga()
{
    // A record being inserted or edited has to be saved or cancelled before it can be deleted.
    if (!Tcliente->isActive() || Tcliente->isEmpty() || Tcliente->isEditing()) return;
    if (!podeAlterar(true)) return;
    if (!core::VerificaAcesso(QString::fromLatin1(m_variante.acessoApagar))) {
        if (m_variante.erroAcessoApagar)
            ui::error(QStringLiteral("Usuário sem permissão para  apagar cliente. Somente um diretor pode realizar esta operação "
                                     "embora não seja recomendado que se apague um cliente"));
        return;
    }
    const ResultadoExclusao r = ExcluiCliente(core::database(), Tcliente->value(QStringLiteral("Codigo")).toString(), m_perfil);
    // Both results change the client's record, so the search runs again; with any other result the
    // grid stays as it is.
    if (r == ResultadoExclusao::Apagado || r == ResultadoExclusao::MantidoComoFornecedor) pesquisaDeNovo({});
}

void TForm_cliente::trocaCodigo()
{
    if (!Tcliente->isActive() || Tcliente->isEmpty() || Tcliente->isEditing()) return;
    if (!podeAlterar(true) || !core::VerificaAcesso(QString::fromLatin1(AcessoEditarCliente(m_perfil, m_modo)))) return;
    const std::optional<QString> novo = ui::prompts().input(QStringLiteral("Troca de código"), QStringLiteral("Novo Código"), QString());
    // No value means the prompt was cancelled, and the code stays.
    if (!novo) return;
    const QString antigo = Tcliente->value(QStringLiteral("Codigo")).toString();
    db::Database base = core::database();
    const int regra = RegraCodigoCliente(base);
    if (!TrocaCodigoCliente(core::database(), antigo, novo->trimmed(), Tcliente->value(QStringLiteral("Ing")).toInt() != 0, regra))
        return;
    // Set beforehand, so pesquisaDeNovo finds the text equal and keeps the other search criteria
    // instead of clearing them.
    pesquisa->proc->setText(novo->trimmed());
    pesquisaDeNovo(novo->trimmed());
}

// The status and supplier buttons: a current row, the base right and the
// operation's access code, then the change; the search runs again after it.
void TForm_cliente::mudaLinha(const char* acesso, bool localiza,
                              const std::function<bool(db::Database&, const QString&)>& muda)
{
    if (!Tcliente->isActive() || Tcliente->isEmpty() || Tcliente->isEditing() || !podeAlterar(true)) return;
    if (!core::VerificaAcesso(QString::fromLatin1(acesso))) return;
    const QString codigo = Tcliente->value(QStringLiteral("Codigo")).toString();
    // The search runs only if muda reports success. With localiza false no row is looked up
    // afterwards; with true the same client is located again by the code read before the change.
    if (muda(core::database(), codigo)) pesquisaDeNovo(localiza ? codigo : QString());
}

void TForm_cliente::ativaCliente() { mudaLinha(core::access::ClientesStatus, false, AtivaCliente); }
void TForm_cliente::ativaProspect() { mudaLinha(core::access::ClientesStatus, false, AtivaProspect); }
void TForm_cliente::somenteCliente() { mudaLinha(core::access::ClientesStatus, true, SomenteCliente); }

void TForm_cliente::copiaFornecedor()
{
    // The lambda adds the profile, which mudaLinha does not pass on. It is called before mudaLinha
    // returns, so capturing this is enough.
    mudaLinha(core::access::ClientesInserir, true,
              [this](db::Database& db, const QString& codigo) { return CopiaParaFornecedor(db, codigo, m_perfil); });
}

// Unlike the status changes, this also works on a row already in edit. The number is only put in
// the row, and grava() or cancela() decides whether it stays.
void TForm_cliente::numera()
{
    if (!Tcliente->isActive() || !podeAlterar(true)) return;
    if (!core::VerificaAcesso(QString::fromLatin1(AcessoNumerarCliente(m_perfil, m_modo)))) return;
    const QString n = NumeraShortCodeCliente(Tcliente->value(QStringLiteral("Codigo")).toString(),
                                             Tcliente->value(QStringLiteral("GrupoCli")).toString(),
                                             Tcliente->value(QStringLiteral("Short_code")).toString());
    if (n.isEmpty()) return;
    if (!Tcliente->isEditing()) Tcliente->edit();
    Tcliente->setValue(QStringLiteral("Short_code"), n);
}

} // namespace lavrix::registries
