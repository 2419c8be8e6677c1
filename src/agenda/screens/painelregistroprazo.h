#pragma once
// The agenda's record panel: the entry's fields, its lists, its buttons and
// the back-office strip. It shows an entry and reads it back; what the
// buttons do, and whether the entry may be edited, is the screen's.
#include "agenda/rules/gravacaoprazo.h"
#include "agenda/rules/listaspainel.h"
#include "platform/db/sqlcondition.h"

#include <QDateTime>
#include <QGroupBox>
#include <QHash>
#include <QStringList>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::agenda {

class TDM_Agenda;

// How the panel's controls follow the screen's state.
struct EstadoPainelRegistro {
    bool navegando = true;
    bool inserindo = false;
    bool pastaEditavel = true;   // the folder may be typed (not when opened for one folder)
    bool temLinhas = false;      // the listing shows entries
    bool obsSempreEditavel = false;
    bool dataFixa = false;       // the insertion date is locked
    bool inseridoPorFixo = false;
};

// A back-office order's strip.
struct FaixaBackOffice {
    QString subStatus, solicitante;
    int subStatusCodigo = 0;
    int horasAceitar = 4, diasCumprir = 1;
};

// The controls a back-office order locks, and how an ordinary entry leaves them.
struct TravasBackOffice {
    bool prazoPara = true, localizaPrazoPara = true, confirmar = true, status = true, apagarVisivel = true;
    std::optional<bool> confirmarVisivel; // none: left as it is
};

class PainelRegistroPrazo : public QGroupBox {
    Q_OBJECT
public:
    // botoesAudiencia builds the buttons beside the hearing link 1 or 2.
    explicit PainelRegistroPrazo(const std::function<QWidget*(int)>& botoesAudiencia, QWidget* parent = nullptr);

    // Asked before a picker, the unit's "X" or the fatal-date calendar
    // change the entry: false keeps the entry as it is.
    void setPedeEdicao(std::function<bool()> f) { m_pedeEdicao = std::move(f); }
    // The "Prazo Para" list's criteria but the folder's place, which the
    // panel looks up from the typed folder.
    void setCriterioPrazoPara(std::function<FiltroPrazoPara()> f) { m_criterioPrazoPara = std::move(f); }

    // The lists, from the opened lists of the agenda module.
    void carregaListas(TDM_Agenda* dm);
    // The user's profile condition on movement codes; a change reloads the list.
    void definePerfilCodMov(const db::SqlCondition& perfil);
    // The movement-code list for the folder's cost sector when linked lists
    // are on (the unlinked list otherwise, or without folder).
    void atualizaCodMovPorSetor(const QString& pasta);
    // The typed folder validated (a refused folder brings the focus back).
    void validaPasta();
    // The status of each movement code of the list.
    QHash<QString, QString> statusCodMovs() const;

    // Shows the entry; reads the controls into it.
    void mostra(const RegistroPrazo& r);
    void le(RegistroPrazo& r);
    // Filling the controls (their changes are not the user's).
    bool mostrando() const { return m_mostrando; }
    // The record set the mandatory-field check reads.
    db::RecordSet* registro() const { return m_rs; }

    QString pasta() const;
    QString prazoDigitado() const;
    void definePrazo(const QDateTime& quando);
    QString prazoPara() const;
    QString nomePrazoPara() const;
    QString nomeCodMov() const;
    bool ofereceInseridoPor(const QString& advogado) const;
    QString linkAudiencia(int audiencia) const;
    void limpaLinkAudiencia(int audiencia);
    bool menorPreco() const;
    void focaPasta();
    void focaPrazo();
    void reiniciaCalendarioFatal();
    void mostraValor();
    void setHoraPadrao(const QString& hora) { m_horaPadrao = hora; }

    void ajustaEstado(const EstadoPainelRegistro& e);
    void mostraBotaoCopias(bool sim);
    void habilitaApagar(bool sim);
    // The lock of a protocol task.
    void bloqueiaProtocolo(bool sim);
    void mostraTipoOS(const QString& tipo);
    // The strategic flag, and the captions' colour (invalid: the usual one).
    void mostraEstrategico(bool estrategico, const QColor& cor);
    // The back-office strip (none: hidden) and the locks of an order.
    void mostraFaixaBackOffice(const std::optional<FaixaBackOffice>& f);
    void aplicaTravas(const TravasBackOffice& t);
    // The controls the back-office layout changes, for the component rules.
    QList<QWidget*> controlesBackOffice() const;

signals:
    // The user changed a field while the entry was only shown.
    void alterado();
    // The folder field was left.
    void pastaSaiu();
    void inserir();
    void gravar();
    void ok();
    void cancelar();
    void apagar();
    void copias();
    void abrePasta();
    void calculadora();
    void ordemCorrespondentesMudou();

private:
    void filtraPrazoPara();
    void filtraCodMov();
    void carregaCodMov(const QString& setor);
    void espelha(const RegistroPrazo& r);
    bool pedeEdicao() { return !m_pedeEdicao || m_pedeEdicao(); }
    void sinaliza();

    std::function<bool()> m_pedeEdicao;
    std::function<FiltroPrazoPara()> m_criterioPrazoPara;
    bool m_mostrando = false;
    QString m_horaPadrao;
    // The movement-code list: its sector ("" unlinked) and statement, and
    // the user's profile condition on movement codes.
    std::optional<QString> m_setorListaCodMov;
    QString m_sqlListaCodMov;
    db::SqlCondition m_perfilCodMov;
    db::RecordSet* m_rs = nullptr; // the entry the panel shows (QrAgendaV)
    QStringList m_colunasRegistro;  // its fields, in order

    QWidget* m_dados = nullptr;            // the data area (locked for protocol tasks)
    QLineEdit* m_pasta = nullptr;
    QLineEdit* m_movimentacao = nullptr;
    QLineEdit* m_data = nullptr;
    QLineEdit* m_prazo = nullptr;
    QLineEdit* m_fechamento = nullptr;
    QLineEdit* m_prazoFatal = nullptr;
    QLineEdit* m_valor = nullptr;
    QLineEdit* m_remarcado = nullptr;
    QDateEdit* m_calendarioFatal = nullptr;
    QComboBox* m_inseridoPor = nullptr;
    QComboBox* m_prazoPara = nullptr;
    QComboBox* m_codMov = nullptr;
    QComboBox* m_unidade = nullptr;
    QComboBox* m_prioridade = nullptr;
    QSpinBox* m_avisoDias = nullptr;
    QCheckBox* m_confirmar = nullptr;
    QCheckBox* m_audienciaVirtual = nullptr;
    QLineEdit* m_link1 = nullptr;
    QLineEdit* m_link2 = nullptr;
    QCheckBox* m_estrategico = nullptr;
    QGroupBox* m_status = nullptr;
    QPlainTextEdit* m_obs = nullptr;
    QLabel* m_rotuloValor = nullptr;
    QPushButton* m_inserir = nullptr;
    QPushButton* m_gravar = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancelar = nullptr;
    QPushButton* m_apagar = nullptr;
    QToolButton* m_copias = nullptr;
    QToolButton* m_localizaPasta = nullptr;
    QToolButton* m_localizaPrazoPara = nullptr;
    QLabel* m_avisoProtocolo = nullptr;
    QWidget* m_painelTipoOS = nullptr;
    QLabel* m_tipoOS = nullptr;
    QWidget* m_faixaBackOffice = nullptr;
    QLabel* m_subStatusOS = nullptr;
    QLabel* m_solicitante = nullptr;
    QComboBox* m_ordemCorrespondentes = nullptr;
    QGroupBox* m_caixaAceitar = nullptr;
    QGroupBox* m_caixaCumprir = nullptr;
    QLabel* m_horasAceitar = nullptr;
    QLabel* m_diasCumprir = nullptr;
};

} // namespace lavrix::agenda
