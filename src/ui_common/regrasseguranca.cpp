#include "ui_common/regrasseguranca.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "ui_common/regrastela.h"

#include <QAction>
#include <QRegularExpression>
#include <QWidget>
#include <map>
#include <memory>

namespace lavrix::ui_common {

namespace {

std::unique_ptr<TListaRegraSeguranca>& lista()
{
    static std::unique_ptr<TListaRegraSeguranca> l;
    return l;
}

bool mesmoTexto(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// The pattern as an anchored regular expression; an unclosed "[" stands
// for itself.
QString expressaoDoPadrao(const QString& padrao)
{
    QString re;
    for (qsizetype i = 0; i < padrao.size(); ++i) {
        const QChar c = padrao.at(i);
        if (c == QLatin1Char('%')) {
            re += QStringLiteral(".*");
        } else if (c == QLatin1Char('_')) {
            re += QLatin1Char('.');
        } else if (c == QLatin1Char('[')) {
            const qsizetype fim = padrao.indexOf(QLatin1Char(']'), i + 1);
            if (fim < 0) {
                re += QRegularExpression::escape(QString(c));
                continue;
            }
            QString conjunto = padrao.mid(i + 1, fim - i - 1);
            QString classe = QStringLiteral("[");
            qsizetype j = 0;
            if (conjunto.startsWith(QLatin1Char('^'))) {
                classe += QLatin1Char('^');
                j = 1;
            }
            for (; j < conjunto.size(); ++j) {
                const QChar d = conjunto.at(j);
                const bool intervalo = d == QLatin1Char('-') && j > 0 && j + 1 < conjunto.size()
                                       && !(j == 1 && classe.endsWith(QLatin1Char('^')));
                if (intervalo) classe += QLatin1Char('-');
                else if (d == QLatin1Char('\\') || d == QLatin1Char(']') || d == QLatin1Char('[') || d == QLatin1Char('^')
                         || d == QLatin1Char('-'))
                    classe += QLatin1Char('\\') + QString(d);
                else classe += d;
            }
            re += classe + QLatin1Char(']');
            i = fim;
        } else {
            re += QRegularExpression::escape(QString(c));
        }
    }
    return QStringLiteral("\\A(?:") + re + QStringLiteral(")\\z");
}

void registraFalhaSeguranca(const QString& onde, const QString& texto)
{
    core::GravaLog(QString(), QString(), onde + QStringLiteral(": ") + texto);
}

} // namespace

bool casaPadrao(const QString& padrao, const QString& texto)
{
    const QRegularExpression re(expressaoDoPadrao(padrao),
                                QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return re.isValid() && re.match(texto).hasMatch();
}

bool regraAlcancaUsuario(int tipo, const QString& conteudo, const core::ComponentRulesRequest& u, const QStringList& grupos)
{
    switch (tipo) {
    case 0: return !u.usuario.trimmed().isEmpty() && mesmoTexto(conteudo, u.usuario);
    case 2: return grupos.contains(conteudo.trimmed());
    case 4: {
        const QString setor = u.setor.trimmed();
        return !setor.isEmpty() && conteudo.trimmed().startsWith(setor, Qt::CaseInsensitive);
    }
    case 8: return !u.grupo.trimmed().isEmpty() && mesmoTexto(conteudo, u.grupo);
    case 12: return !u.unidade.trimmed().isEmpty() && mesmoTexto(conteudo, u.unidade);
    case 16: return casaPadrao(conteudo, u.acesso);
    case 18: return casaPadrao(conteudo, u.perfis.join(QLatin1Char(',')));
    case 99: return true;
    default: return false;
    }
}

QList<RegraResolvida> resolveRegrasComponentes(db::Database& db, const core::ComponentRulesRequest& u)
{
    db::Query q = db.select(
        QStringLiteral("SELECT C.Sec_id, C.Sec_Form, C.Sec_componente, C.Sec_tipo, C.IDForm, A.Seca_id, A.Seca_tipo, "
                       "A.Seca_conteudo, A.Seca_Visible, A.Seca_edit, A.Seca_obrigatorio, A.Seca_Label, "
                       "(SELECT COUNT(*) FROM Rirod_SecUsers U WHERE U.JS_Codigo = :usuario "
                       "   AND CAST(U.SecGU_SecG_id AS VARCHAR(20)) = TRIM(A.Seca_conteudo)) AS NoGrupo "
                       "FROM Rirod_secComponente C JOIN Rirod_secAcesso A ON A.Seca_Sec_id = C.Sec_id "
                       "ORDER BY C.Sec_id, A.Seca_tipo, A.Seca_id"),
        {{QStringLiteral("usuario"), u.usuario}});
    QList<RegraResolvida> regras;
    int controle = -1;
    bool escolhido = false;
    while (q.next()) {
        const int secId = q.toInt(QStringLiteral("Sec_id"));
        if (secId != controle) {
            controle = secId;
            escolhido = false;
        }
        if (escolhido) continue; // rows come by kind, then id: the first match wins
        const int tipo = q.toInt(QStringLiteral("Seca_tipo"));
        const QString conteudo = q.text(QStringLiteral("Seca_conteudo"));
        const QStringList grupos = q.toInt(QStringLiteral("NoGrupo")) > 0 ? QStringList{conteudo.trimmed()} : QStringList{};
        if (!regraAlcancaUsuario(tipo, conteudo, u, grupos)) continue;
        escolhido = true;
        RegraResolvida r;
        r.secForm = q.text(QStringLiteral("Sec_Form"));
        r.secComponente = q.text(QStringLiteral("Sec_componente"));
        r.secTipo = q.text(QStringLiteral("Sec_tipo"));
        r.idForm = q.toInt(QStringLiteral("IDForm"));
        r.secaId = q.toInt(QStringLiteral("Seca_id"));
        r.secaTipo = tipo;
        r.secaConteudo = conteudo;
        r.visivel = q.toInt(QStringLiteral("Seca_Visible")) != 0;
        r.editavel = q.toInt(QStringLiteral("Seca_edit")) != 0;
        r.obrigatorio = q.toInt(QStringLiteral("Seca_obrigatorio")) != 0;
        r.label = q.text(QStringLiteral("Seca_Label"));
        regras << r;
    }
    return regras;
}

core::ComponentRulesRequest usuarioLogadoRegras()
{
    core::ComponentRulesRequest u;
    const core::Session& s = core::session();
    u.usuario = s.userCode;
    u.acesso = s.access;
    u.unidade = s.unit;
    core::TDatam_Ger& dm = core::datamGer();
    u.perfis = dm.perfis();
    if (db::RecordSet* adv = dm.lookup(QStringLiteral("qryAdvLogado")); adv && adv->isActive() && !adv->isEmpty()) {
        u.setor = adv->valueAt(0, QStringLiteral("Setor")).toString();
        u.grupo = adv->valueAt(0, QStringLiteral("GrupoAdv")).toString();
    }
    return u;
}

void carregaRegrasComponentes(db::Database& db, const core::ComponentRulesRequest& usuario, bool)
{
    const QList<RegraResolvida> regras = resolveRegrasComponentes(db, usuario);
    db::RecordSet& q = core::datamGer().QryComponentes();
    q.close();
    q.open();
    auto nova = std::make_unique<TListaRegraSeguranca>();
    for (const RegraResolvida& r : regras) {
        q.append();
        q.setValue(QStringLiteral("Sec_Form"), r.secForm);
        q.setValue(QStringLiteral("Sec_componente"), r.secComponente);
        q.setValue(QStringLiteral("Sec_tipo"), r.secTipo);
        q.setValue(QStringLiteral("IDForm"), r.idForm);
        q.setValue(QStringLiteral("Seca_Visible"), r.visivel);
        q.setValue(QStringLiteral("Seca_Edit"), r.editavel);
        q.setValue(QStringLiteral("Seca_obrigatorio"), r.obrigatorio);
        q.setValue(QStringLiteral("Seca_tipo"), r.secaTipo);
        q.setValue(QStringLiteral("Seca_conteudo"), r.secaConteudo);
        q.setValue(QStringLiteral("Seca_label"), r.label);
        q.post();
        TListaRegraSegurancaItems& item = nova->Add();
        item.SecForm = r.secForm;
        item.SecComponente = r.secComponente;
        item.SecTipo = r.secTipo;
        item.IDForm = r.idForm;
        item.SecaVisible = r.visivel;
        item.SecaEdit = r.editavel;
        item.SecaObrigatorio = r.obrigatorio;
        item.SecaTipo = r.secaTipo;
        item.SecaConteudo = r.secaConteudo;
        item.SecaLabel = r.label;
    }
    q.first();
    lista() = std::move(nova);
}

void instalaCarregadorRegras() { core::datamGer().setComponentRulesLoader(&carregaRegrasComponentes); }

const TListaRegraSeguranca* listaRegrasSeguranca() { return lista().get(); }

void CarregaRegrasSeguranca(bool force)
{
    if (lista() && !force) return;
    carregaRegrasComponentes(core::database(), usuarioLogadoRegras(), force);
}

void descartaRegrasSeguranca() { lista().reset(); }

namespace {

void aplicaItens(QWidget* form, const QString* componente, bool visivel, bool habilitado, const char* onde)
{
    if (!form) return;
    try {
        if (!lista()) CarregaRegrasSeguranca(false);
        const QString base = nomeBaseForm(form->objectName());
        const int tag = tagDe(form);
        for (const TListaRegraSegurancaItems& item : lista()->itens()) {
            if (item.SecForm.compare(base, Qt::CaseInsensitive) != 0 || item.IDForm != tag) continue;
            if (componente && item.SecComponente.compare(*componente, Qt::CaseInsensitive) != 0) continue;
            if (QObject* c = acheComponente(form, item.SecComponente)) {
                if (auto* w = qobject_cast<QWidget*>(c)) {
                    if (visivel) w->setVisible(item.SecaVisible);
                    if (habilitado) w->setEnabled(item.SecaEdit);
                } else if (auto* a = qobject_cast<QAction*>(c)) {
                    if (visivel) a->setVisible(item.SecaVisible);
                    if (habilitado) a->setEnabled(item.SecaEdit);
                }
            }
            if (componente) break;
        }
    } catch (const std::exception& e) {
        registraFalhaSeguranca(QString::fromLatin1(onde), ui::exceptionText(e));
    }
}

} // namespace

void AplicaRegrasSeguranca(QWidget* form) { aplicaItens(form, nullptr, true, true, "AplicaRegrasSeguranca"); }

void AplicaRegraSegurancaComponente(QWidget* form, const QString& componente, bool visivel, bool habilitado)
{
    aplicaItens(form, &componente, visivel, habilitado, "AplicaRegraSegurancaComponente");
}

} // namespace lavrix::ui_common
