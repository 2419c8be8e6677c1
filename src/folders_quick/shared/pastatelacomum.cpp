/*
 * Gives the folder screens their common parts: named controls, default values, numbering, saving,
 * and contract and movement actions. Folder and movement data travel in db::RecordSet objects
 * owned by the callers; the functions read fields as text, with null turned into an empty string,
 * and write values back by field name. The full folder code is always built as Codigo, a hyphen
 * and Numero. Saving a new folder goes through a numbering loop that can try again, while an edit
 * is saved once in a transaction.
 */
#include "folders_quick/shared/pastatelacomum.h"
#include "ui_common/telacontrato.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/numeracaopasta.h"
#include "core/routines/safesave.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/session.h"
#include "folders/movements/lancamentosmovimento.h"
#include "folders_quick/contracts/tdesccontrato.h"
#include "folders_quick/simplified/regraspastasimplificada.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/money/currency.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/main/childwindows.h"
#include "shell/main/tmain_form.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <optional>

namespace lavrix::folders_quick {

// Null and invalid values both become an empty string, so callers test only isEmpty(). A stored
// zero is not treated as missing: it gives "0".
QString textoValor(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toString() : QString(); }

namespace {
QString campoComum(const db::RecordSet& rs, const char* nome) { return textoValor(rs.value(QString::fromLatin1(nome))); }
} // namespace

// Only valor is bound as a parameter; c is placed in the SQL text as it stands, so it must be a
// column name or expression written by the program. Both sides are folded before the comparison.
// With prefixo, "sil" finds "silva" but not "brasil"; without it, both are found.
db::SqlCondition CondicaoContem(const QString& c, const QString& valor, bool prefixo)
{
    return db::SqlCondition(prefixo ? QStringLiteral("fold(%1) LIKE fold(?) || '%'").arg(c)
                                    : QStringLiteral("fold(%1) LIKE '%' || fold(?) || '%'").arg(c),
                            {valor});
}

// --- controls ---

QLineEdit* editNomeado(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

QComboBox* comboNomeado(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

// The SQL must return the key in column 0 and the shown text in column 1. The leading blank entry
// carries an invalid QVariant, which lets a reader of the combo tell "no filter" from a real key.
void preencheFiltro(QComboBox* c, const QString& sql)
{
    c->clear();
    c->addItem(QString(), QVariant());
    db::Query q = core::database().query(sql);
    q.exec();
    while (q.next()) c->addItem(textoValor(q.value(1)), q.value(0));
}

QPushButton* botaoLimpa(QWidget* pai, const char* nome, const std::function<void()>& limpa, QObject* tela)
{
    QPushButton* b = ui_common::botao(pai, nome, QStringLiteral("X"));
    b->setToolTip(QStringLiteral("Limpar"));
    b->setFixedWidth(28);
    // limpa is captured by copy, so the caller's function object may go out of scope before the
    // button is clicked.
    ui::conecta(b, &QPushButton::clicked, tela, [limpa] { limpa(); });
    return b;
}

// Push buttons get stretch 0 and other widgets 1, so in a row with an edit and an "X" button the
// edit takes the spare width. The layout is returned without a parent and the caller has to
// install it.
QHBoxLayout* linhaControles(std::initializer_list<QWidget*> ws)
{
    auto* l = new QHBoxLayout;
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : ws) l->addWidget(w, qobject_cast<QPushButton*>(w) ? 0 : 1);
    return l;
}

QTableView* gradeNomeada(QWidget* pai, const char* nome, db::RecordSet* rs, const QStringList& colunas)
{
    auto* v = new QTableView(pai);
    v->setObjectName(QString::fromLatin1(nome));
    v->verticalHeader()->hide();
    db::bindView(v, rs, colunas);
    return v;
}

// Built on the first call and kept for the program's life, so the returned reference stays valid.
// "Ativa" is also the literal ValoresNovaPasta gives a new folder; the two must stay equal.
const QStringList& statusPastas()
{
    static const QStringList s{QStringLiteral("Ativa"),    QStringLiteral("Inativa"),  QStringLiteral("Desaparecida"),
                               QStringLiteral("Emprestada"), QStringLiteral("Especial"), QStringLiteral("Devolvida Cli.")};
    return s;
}

// --- folder ---

QVariantMap ValoresNovaPasta()
{
    const core::Session& s = core::session();
    QVariantMap v;
    // Two calendar days ahead at midnight, with no regard for weekends: a folder made on a Friday
    // gets the Sunday.
    v.insert(QStringLiteral("DataPrazo"), QDateTime(QDate::currentDate().addDays(2), QTime(0, 0)));
    v.insert(QStringLiteral("Litis"), 0);
    v.insert(QStringLiteral("Unidade"), s.unit.isEmpty() ? QVariant() : QVariant(s.unit));
    v.insert(QStringLiteral("Dt_Cad"), QDateTime(QDate::currentDate(), QTime(0, 0)));
    v.insert(QStringLiteral("Status"), QStringLiteral("Ativa"));
    v.insert(QStringLiteral("Advogado"), s.lawyerCode.isEmpty() ? QVariant() : QVariant(s.lawyerCode));
    v.insert(QStringLiteral("Cad_Por"), s.userCode);
    v.insert(QStringLiteral("Dtv_ChecaP_1"), 0);
    v.insert(QStringLiteral("Dtv_ChecaP_2"), 0);
    v.insert(QStringLiteral("Dtv_ChecaP_3"), 0);
    v.insert(QStringLiteral("Moeda"), QStringLiteral("R$"));
    return v;
}

void DefaultsNovaPasta(db::RecordSet& p)
{
    const QVariantMap valores = ValoresNovaPasta();
    for (auto it = valores.begin(); it != valores.end(); ++it) p.setValue(it.key(), it.value());
    // Setor needs the database, so it is not in the map: code that uses ValoresNovaPasta alone
    // does not get it. With no sector found, the field keeps what it had.
    const QString setor = folders::SetorDoAdvogado(core::database(), core::session().lawyerCode);
    if (!setor.isEmpty()) p.setValue(QStringLiteral("Setor"), setor);
}

// Writes nothing to the record: the result comes back in codigo and numero. codigo is preset with
// the folder's client before the mask is applied. Without comSetor, the sector is passed as empty
// even when the record has one.
bool NumeraPastaMascaraRegistro(db::Database& db, const db::RecordSet& p, QString& codigo, QString& numero, bool comSetor)
{
    codigo = campoComum(p, "Cliente");
    return core::NumeraPastaMascara(db, codigo, numero,
                                    core::DadosPasta{campoComum(p, "TipoP"), campoComum(p, "UF"), campoComum(p, "Tribunal"),
                                                     comSetor ? campoComum(p, "Setor") : QString()});
}

// The three key fields are set together, and only after numbering succeeds; on false the record is
// unchanged. Codigo "15" and Numero "3" give Codigo_Comp "15-3".
bool NumeraPastaRegistro(db::RecordSet& p, bool comSetor)
{
    QString codigo, numero;
    db::Database db = p.database();
    if (!NumeraPastaMascaraRegistro(db, p, codigo, numero, comSetor)) return false;
    p.setValue(QStringLiteral("Codigo"), codigo);
    p.setValue(QStringLiteral("Numero"), numero);
    p.setValue(QStringLiteral("Codigo_Comp"), codigo + QLatin1Char('-') + numero);
    return true;
}

// Returns true only if the record was saved. For an edit, codigoLembrado must already hold the
// folder's full code, as the titles are updated by it; for a new folder it is overwritten here.
// numera is called only if the key already in the record is refused.
bool GravaPastaRegistro(db::RecordSet& p, QString& codigoLembrado, QWidget* tela,
                        const std::function<bool(QString& codigo, QString& numero)>& numera)
{
    db::Database db = p.database();
    // Read before saving, because a successful save takes the record set out of the Insert state
    // that the later decisions depend on.
    const bool nova = p.state() == db::DataSetState::Insert;
    bool gravou = false;
    // One save attempt. For a new folder it may run several times with different numbers, so the
    // key fields and the remembered code are rewritten each time.
    const auto grava = [&](const QString& codigo, const QString& numero) {
        if (nova) {
            p.setValue(QStringLiteral("Codigo"), codigo);
            p.setValue(QStringLiteral("Numero"), numero);
            p.setValue(QStringLiteral("Codigo_Comp"), codigo + QLatin1Char('-') + numero);
            codigoLembrado = codigo + QLatin1Char('-') + numero;
        }
        // Local to the attempt, so a duplicate found in one try does not carry over to the next.
        std::optional<db::DbError> repetido;
        gravou = core::SalvaDataSet(p, QStringLiteral("Rirod_Pastas"), false, [&](const std::exception& e) {
            const auto* d = dynamic_cast<const db::DbError*>(&e);
            // A duplicate key is held back without a message only for a new folder, where another
            // number can solve it. In an edit the same error is shown to the user, as are other
            // failures.
            if (nova && d && d->kind() == db::ErrorKind::UniqueViolation) repetido = *d;
            else ui::reportException(tela, e);
        });
        // Thrown after SalvaDataSet has returned, because its error callback only stores the
        // exception.
        if (repetido) throw *repetido; // numbered again by GravaPastaNumerada
        if (gravou) AtualizaTitulosPasta(db, codigoLembrado);
    };
    if (nova) {
        // The typed or numbered key first; a key taken meanwhile is numbered again.
        bool primeira = true;
        // With 15-3 in the record, the first attempt tries 15-3; if that is taken, the next asks
        // numera, which may give 15-4. Without the flag, the refused key would be offered again
        // each time.
        const auto numeraVez = [&](QString& codigo, QString& numero) {
            if (primeira) {
                primeira = false;
                codigo = campoComum(p, "Codigo");
                numero = campoComum(p, "Numero");
                return true;
            }
            return numera(codigo, numero);
        };
        try {
            core::GravaPastaNumerada(db, numeraVez, grava);
        } catch (const db::DbError& e) {
            // Database errors that leave the numbering loop end here, so the caller gets false and
            // a message instead of an exception.
            ui::reportException(tela, e);
            gravou = false;
        }
    } else {
        db::Transaction t(db);
        // The empty arguments are never used, since key fields are written only when nova is true:
        // an edit keeps its number. The titles are updated before the commit, inside the same
        // transaction.
        grava({}, {});
        if (gravou) t.commit();
    }
    return gravou;
}

void EscolheContratoPasta(db::RecordSet& p, bool ativos)
{
    const auto c = ui_common::escolheCodigos({ativos ? QStringLiteral("IniciaContratoAtivo") : QStringLiteral("IniciaContrato"),
                                             campoComum(p, "Contrato"), false, std::nullopt, campoComum(p, "Cliente"), false, QString()});
    // No result leaves the contract as it was, while an empty code is a real answer and sets the
    // field to null. Only the record in memory changes; saving is left to the caller.
    if (c) p.setValue(QStringLiteral("Contrato"), c->isEmpty() ? QVariant() : QVariant(*c));
}

void AbreContratoPasta(const db::RecordSet& p, QWidget* tela)
{
    const QString contrato = p.isActive() && !p.isEmpty() ? campoComum(p, "Contrato") : QString();
    if (contrato.isEmpty()) return;
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::ContratoAbrir))) return;
    // contrato is captured by reference, so the lambda must run before this function returns; it
    // cannot be kept for later.
    AbreTelaFilhaCom<ui_common::TelaContratoNumero>(QStringLiteral("TForm_Contratos"), tela,
                                                    [&contrato](ui_common::TelaContratoNumero& t) { t.Abrecpr(contrato); });
}

void InfoContratoPasta(const db::RecordSet& p, QWidget* tela)
{
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::ContratoInformacao), false)) return;
    if (!p.isActive() || p.isEmpty()) return;
    TDescContrato::Mostra(tela, campoComum(p, "Contrato"), campoComum(p, "Cliente"));
}

// --- movements ---

void DefaultsNovaMovimentacao(db::RecordSet& mov, const db::RecordSet& pasta)
{
    const QString codigo = campoComum(pasta, "Codigo_Comp");
    const QString tribunal = campoComum(pasta, "Tribunal");
    mov.setValue(QStringLiteral("Codigo_Comp"), codigo);
    mov.setValue(QStringLiteral("id_pasta"), pasta.value(QStringLiteral("id_pasta")));
    if (!tribunal.isEmpty()) mov.setValue(QStringLiteral("Tribunal"), tribunal);
    mov.setValue(QStringLiteral("Data"), QDateTime(QDate::currentDate(), QTime(0, 0)));
    mov.setValue(QStringLiteral("Arquivado"), 0);
    if (!core::session().lawyerCode.isEmpty()) mov.setValue(QStringLiteral("Advogado"), core::session().lawyerCode);
    // Only with this system setting on is the movement tied to the folder's current distribution,
    // the row with D_atual = 1. If there is none, M_Distribuicao is not set.
    if (core::datamGer().sistemaLogico(QStringLiteral("usa_nova_distribuicao"))) {
        const QVariant d = core::database().scalar(
            QStringLiteral("SELECT D_Codigo FROM Rirod_Distribuicao WHERE Codigo_Comp = :p AND D_atual = 1"),
            {{QStringLiteral("p"), codigo}});
        if (d.isValid() && !d.isNull()) mov.setValue(QStringLiteral("M_Distribuicao"), d);
    }
}

void AuditaMovimentacao(const db::RecordSet& mov, const QString& operacao)
{
    const QVariant ident = mov.value(QStringLiteral("Ident"));
    const QString pasta = campoComum(mov, "Codigo_Comp");
    // A movement with no positive Ident has no number yet and is audited with an empty key. Folder
    // "15-3" with Ident 57 gives "15-3-57".
    const QString par1 = ident.isNull() || ident.toInt() <= 0 ? QString() : pasta + QLatin1Char('-') + ident.toString();
    const QDate data = mov.value(QStringLiteral("Data")).toDate();
    core::GravaSeg(QStringLiteral("TProcMov"), operacao, par1, campoComum(mov, "Advogado"),
                   data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                   Currency::fromVariant(mov.value(QStringLiteral("Valor"))));
}

// True means carry on, so having no open folder also gives true. The user is asked only when
// StatusPrc is exactly "Suspenso" or "Encerrado", capitals included.
bool ConfirmaProcessoEncerrado(const db::RecordSet& pasta)
{
    if (!pasta.isActive() || pasta.isEmpty()) return true;
    const QString prc = campoComum(pasta, "StatusPrc");
    if (prc != QLatin1String("Suspenso") && prc != QLatin1String("Encerrado")) return true;
    return ui::confirm(QStringLiteral("O processo desta pasta está suspenso ou encerrado. Deseja continuar a movimentação?"));
}

bool ApagaMovimentacaoAtual(db::RecordSet& mov)
{
    db::Database db = mov.database();
    GravaExclusaoMovimentacao(db, mov);
    // The audit reads the folder, Ident, lawyer, date and value from the current row, so it has to
    // come before the row is deleted.
    AuditaMovimentacao(mov, QStringLiteral("Apagar"));
    return core::ApagaDataSet(mov);
}

} // namespace lavrix::folders_quick
