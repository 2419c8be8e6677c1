#pragma once
// The data tab "Dados" of the time-sheet screen: the fields of one entry.
// It shows an entry, gives back what the user typed over it and tells the
// screen when the user starts changing a field; the rules stay outside.
#include "timesheets/data/camposdadosficha.h"
#include "timesheets/data/consultasficha.h"
#include "timesheets/data/fichatempo.h"

#include <QWidget>
#include <functional>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::timesheets {

class PainelDadosFicha : public QWidget {
    Q_OBJECT
public:
    explicit PainelDadosFicha(QWidget* parent = nullptr);
    ~PainelDadosFicha() override;

    void prepara(db::Database& db, bool setoresPorDescricao);
    // The rows the lawyer, sector and service-type lists offer while open.
    using FiltroItem = std::function<bool(const ItemListaFicha&)>;
    void defineFiltros(FiltroItem advogado, FiltroItem setor, FiltroItem tipo);
    // Run when any of those lists drops down, before its filter is asked.
    void definePreparo(std::function<void()> preparo);
    // The description-language label; empty hides it.
    void defineAvisoIdioma(const QString& aviso);
    QString avisoIdioma() const;
    void habilitaAbrePasta(bool on);
    void defineNomeCliente(const QString& nome);
    // The instance, where hour budgets ask for it.
    void mostraInstancia(bool on);
    // The client's short code (the simplified entry).
    QString shortCode() const;
    void defineShortCode(const QString& codigo);
    void focaCampo(const char* nome);
    void mostra(const FichaTempo& f, const QString& descricaoPasta);
    // The entry with the fields as typed over base.
    FichaTempo le(const FichaTempo& base) const;
    // The date as typed ("dd/mm/aaaa"); invalid when it is not a date.
    QDate data() const;
    QString textoData() const;

    void setEditavel(bool on);
    void travaPasta(bool on);
    void mostraValores(bool on);
    void mostraHoraCobravel(bool on);
    void habilitaNaoCobrar(bool on);
    void habilitaRevisado(bool on);
    void habilitaSetor(bool on);
    void habilitaUnidade(bool on);
    void simplificada(bool on);
    void defineDescricaoPasta(const QString& texto);
    void habilitaData(bool on);
    bool dataHabilitada() const;
    // The requester list offered while typing (the client's contacts).
    void defineSolicitantes(const QStringList& nomes);
    QStringList solicitantes() const;
    // Tobrin's captions of the two times.
    void rotulosApontadoAprovado(bool on);
    void defineNomeBloqueado(const QString& nome) { m_nomeBloqueado = nome; }
    void mostraCalculadoraHoras(bool on);
    // The two times as the calculator left them.
    void defineTempos(const QString& horas, const QString& cobraveis);

    void focaData();
    void focaCliente();
    void focaTempo();
    bool clienteHabilitado() const;
    QString rotuloData() const;

signals:
    // The user changed a field while the entry was only shown.
    void alterado();
    void clienteSaiu();
    void horasSairam();
    void advogadoSaiu();
    void pastaSaiu();
    void contaSaiu();
    void setorSaiu();
    // The pickers and "Abrir a pasta".
    void escolheCliente();
    void escolhePasta();
    void escolheConta();
    void escolheTipoServico();
    void abrePasta();
    void expandeObservacao();
    void shortCodeSaiu();
    // The kind chosen: 0 time sheet, 1 task.
    void tipoMudou(int tipoF);
    // A time calculator asked for: 0 worked time, 1 billable time.
    void calculadora(int alvo);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString donoCadastros() const;
    void avisaAlteracao();

    bool m_mostrando = false;
    QString m_nomeBloqueado;
    QLabel* lblHoras;
    QToolButton* btnCalcHoras;
    QToolButton* btnCalcHorasCobraveis;
    QLabel* lblNumero;
    QLineEdit* edtData;
    QLabel* lblData;
    QComboBox* cmbTipoF;
    ui_common::ListaRestrita* cmbAdvogado;
    QLineEdit* DBEdit1;
    QLineEdit* edtConta;
    QLineEdit* edtPasta;
    QToolButton* btnPasta;
    QLabel* lblDescPasta;
    ui_common::ListaRestrita* cmbTipoServico;
    QToolButton* btnTipoServico;
    QToolButton* btnCliente;
    QToolButton* btnConta;
    QToolButton* btnAbrePasta;
    QLabel* lblIdioma;
    QLabel* lblNomeCliente;
    QLineEdit* edtShortCode;
    QLabel* lblShortCode;
    QToolButton* btnExpandirObs;
    QToolButton* btnData;
    QCalendarWidget* calData;
    QToolButton* btnLimpaUnidade;
    QToolButton* btnLimpaSolicitante;
    QToolButton* btnLimpaInstancia;
    QWidget* linhaInstancia;
    QLabel* lblInstancia;
    QList<ItemListaFicha> m_advogados, m_setores, m_tipos;
    QLineEdit* edtHoras;
    QLabel* lblHorasCobraveis;
    QLineEdit* edtHorasCobraveis;
    QLineEdit* edtQuant;
    QLineEdit* edtValor;
    QLineEdit* edtValorT;
    QLabel* lblValor;
    QLabel* lblValorT;
    QCheckBox* chkNaoCobrar;
    QCheckBox* chkRevisado;
    ui_common::ListaRestrita* cmbSetor;
    QComboBox* cmbUnidade;
    QLineEdit* edtSolicitante;
    QLineEdit* edtInstancia;
    QLineEdit* edtHoraInicio;
    QLineEdit* edtHoraFim;
    QPlainTextEdit* memoObs;
    QPlainTextEdit* memoHist;
    QLabel* lblStatus;
    QWidget* m_camposSimplificados = nullptr;
};

} // namespace lavrix::timesheets
