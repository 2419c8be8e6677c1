#pragma once
// The main data module: the settings row of Rirod_Default_, about forty
// cached lookups (read-only record sets, shared by every screen: moving one
// moves it for all) that drop-downs and pickers bind to, the
// named-parameter cache and the status tables of expenses and time sheets.
// One instance for the whole run (datamGer()); Abre after every login,
// Fecha on user switch, reconnection and shutdown.
#include "core/datamodule/lookupdefinition.h"
#include "core/datamodule/parametros.h"
#include "core/services/regrasperfil.h"
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <stdexcept>

namespace lavrix::core {

// Abre refused a database older than the program requires; the message has
// been shown and the program must end.
class DatabaseVersionRefused : public std::runtime_error {
public:
    DatabaseVersionRefused(QString stored, QString required);
    const QString& stored() const { return m_stored; }
    const QString& required() const { return m_required; }

private:
    QString m_stored;
    QString m_required;
};

// True when the stored version is below the required one, comparing the two
// texts character by character (an empty version is below any other).
bool versaoBancoInferior(const QString& stored, const QString& required);

// What the component rules of the logged user are loaded with.
struct ComponentRulesRequest {
    QString usuario;
    QString acesso;
    QString setor;   // the user's lawyer's sector, empty when none
    QString unidade;
    QString grupo;   // the user's lawyer's group, empty when none
    QStringList perfis;
};
using ComponentRulesLoader = std::function<void(db::Database&, const ComponentRulesRequest&, bool recarrega)>;

struct StatusDebite {
    QString codigo;
    QString descricao;
    int posicao = -1; // position in the status combo boxes; -1 when hidden
    bool visivel = true;
};

struct StatusFichaTempo {
    QString codigo;
    int status = -1; // the numeric status it stands for; -1 for combined entries
    QString descricao;
    int posicao = -1;
};

class TDatam_Ger : public QObject {
    Q_OBJECT
public:
    explicit TDatam_Ger(QObject* parent = nullptr);
    ~TDatam_Ger() override;

    // Opens the module on the program's connection after a login. Throws
    // DatabaseVersionRefused (after its message) on an old database, DbError
    // when a lookup cannot be opened (the ones opened so far stay open).
    void Abre(bool recarrega = false);
    void Fecha();
    bool isOpen() const { return m_aberto; }

    // --- settings row ---
    // TSistema: the single row of Rirod_Default_, editable in place by the
    // parameters screen; its before-post checks refuse with their message
    // and the silent abort (ui::Abort): the post is abandoned, the row stays
    // in edit.
    db::RecordSet& TSistema() const { return *m_tsistema; }
    void RefreshSistema();
    bool sistemaAberto() const { return m_tsistema->isActive(); }
    QVariant sistemaValor(const QString& coluna) const;
    QString sistemaTexto(const QString& coluna) const;
    int sistemaInteiro(const QString& coluna) const;
    // Boolean columns (0/1) and small-integer switches: true when not 0.
    bool sistemaLogico(const QString& coluna) const;
    QDateTime sistemaData(const QString& coluna) const;
    Currency sistemaMoeda(const QString& coluna) const;
    // Sets and posts columns of the settings row in one transaction (a
    // refused check shows its message and answers false, nothing saved).
    bool GravaSistema(const QVariantMap& alteracoes);
    // Whether the title-collection menu items are shown.
    bool usaSistemaCobrancaTitulos() const { return sistemaLogico(QStringLiteral("usa_sist_cobr_titulo")); }

    // Checks of the settings row, usable before a screen posts.
    static bool mascaraNumeroPastaValida(const QString& mascara);

    // --- cached lookups ---
    // By component name ("Tcodigo", "TAdvogadoAtivo", "QryUnidade", ...), the
    // module's own and the ones subsystems registered alike; nullptr for an
    // unknown name. A lookup opened on first use (the client list) is opened
    // here when the module is open.
    db::RecordSet* lookup(const QString& nome) const;
    QStringList lookupNames() const { return m_ordem; }
    // A subsystem's lookup, registered from its registration function (the
    // owner is its folder name). Abre opens it, or the first lookup() does,
    // as its definition says; Fecha closes it. Registering a name again from
    // the same owner changes nothing; a name the module or another owner
    // holds throws std::logic_error.
    db::RecordSet* registerLookup(const QString& owner, const LookupDefinition& definition);
    // Who registered a lookup: "core" for the module's own; empty when unknown.
    QString lookupOwner(const QString& nome) const;
    // Reads qryAdvOutraParte again (the opposing-party lookup folders_quick
    // registers; nothing while it is not registered).
    void RefreshAdvOutraParte();
    // Reads again every open lookup whose statement reads the table (FROM or
    // JOIN), keeping each one's current code where it still exists.
    void AtualizaLookupsDaTabela(const QString& tabela);
    // Reopens TAudit: the logged user's audit rows from today at 00:00.
    void reabreAuditoria();
    // Holidays repeat every year; the holiday table is read on first use.
    bool EhFeriado(const QDate& data);
    // Dataset checks of lookups that registry screens edit.
    static bool FeriadoValido(int dia, int mes);
    static bool AdicionalValido(const QVariant& codigo, const QVariant& valor);
    // Calculated texts of the currency registry.
    static QString tipoMoedaTexto(const QVariant& moedaIndice);
    static QString jurosTexto(const QVariant& correcao);
    static QString periodoCorrecaoTexto(const QVariant& periodo);

    // --- named parameters ---
    void AtualizarParametros();
    QString LeParametroTexto(const QString& nome);
    int LeParametroInteiro(const QString& nome);
    bool LeParametroLogico(const QString& nome);
    bool ReconexaoAutomatica();
    ParameterCache& parametros() { return m_parametros; }
    // The editable parameter rows for the parameter editors (not opened by
    // Abre); a row put into edit marks its name as changed.
    db::RecordSet& qryParametros() const { return *m_qryParametros; }

    // Values kept while the program runs.
    int modoArredondamentoRetencao() const { return m_truncRetencoes; }
    int gedUsar() const { return m_gedUsar; }
    // The client condition of the chosen profile rules: the client codes and
    // whether they are the permitted or the refused ones; nullopt when the
    // rules restrict no client. Set by the profile rules' cache.
    std::optional<RegrasPerfil::RegraCliente> regraClientePerfil;

    // --- status tables ---
    void IniciaStatusDebite();
    QStringList ListaStatusDebite() const;
    QString CodigoStatusDebite(int posicao) const;
    QString DescricaoStatusDebite(const QString& codigo) const;
    const QList<StatusDebite>& statusDebite() const { return m_statusDebite; }
    void IniciaStatusFichaTempo();
    QStringList ListaStatusFichaTempo() const;
    QString DescricaoStatusFichaTempo(const QString& codigo) const;
    const QList<StatusFichaTempo>& statusFichaTempo() const { return m_statusFicha; }

    // --- small services ---
    static QString IPLocal();
    QString NomeBanco() const;

    // The installation code (compared exactly by customer-specific rules),
    // set by the program's start.
    void setInstalacao(const QString& codigo) { m_instalacao = codigo; }
    const QString& instalacao() const { return m_instalacao; }
    // The profile ids chosen at login, for the component rules.
    void setPerfis(const QStringList& perfis) { m_perfis = perfis; }
    const QStringList& perfis() const { return m_perfis; }
    // Installed by the component-rules subsystem.
    void setComponentRulesLoader(ComponentRulesLoader loader) { m_componentRules = std::move(loader); }
    // The logged user's component rules, one row per registered control
    // (Sec_Form, Sec_componente, IDForm, Sec_tipo, Seca_Visible, Seca_Edit,
    // Seca_obrigatorio, Seca_tipo, Seca_conteudo, Seca_label): in memory,
    // filled by the rules loader at Abre, closed by Fecha.
    db::RecordSet& QryComponentes() const { return *m_qryComponentes; }

signals:
    // The settings row was (re)read.
    void sistemaLido();

private:
    struct Entry {
        db::RecordSet* rs = nullptr;
        QString owner;
        LookupOpening opening = LookupOpening::WithModule;
        bool rereadOnOpen = false;
    };
    db::RecordSet* create(const QString& owner, const LookupDefinition& definition);
    db::RecordSet* add(const QString& nome, const QString& sql,
                       LookupOpening opening = LookupOpening::WithModule);
    void open(const QString& nome);
    void close(const QString& nome);
    void sistemaBeforePost(db::RecordSet& rs);
    db::Database& db() const;

    QHash<QString, Entry> m_lookups; // lower-case name
    QStringList m_ordem;
    QStringList m_registradas; // registered by subsystems, in registration order
    db::RecordSet* m_tsistema = nullptr;
    db::RecordSet* m_qryParametros = nullptr;
    db::RecordSet* m_qryComponentes = nullptr;
    bool m_aberto = false;
    ParameterCache m_parametros;
    int m_truncRetencoes = 0;
    int m_gedUsar = 0;
    QList<StatusDebite> m_statusDebite;
    QList<StatusFichaTempo> m_statusFicha;
    QString m_instalacao;
    QStringList m_perfis;
    ComponentRulesLoader m_componentRules;
};

// The program's data module.
TDatam_Ger& datamGer();

} // namespace lavrix::core
