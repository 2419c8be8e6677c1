#pragma once
// The search tab "Pesquisa" of the time-sheet screen: the lower block of
// filters always shown, the upper block shown by "Pesquisa &Detalhada",
// the calendar with its month buttons, "&Procura" and "&Limpar". It only
// gathers the filter; the screen runs the search.
#include "timesheets/data/consultasficha.h"
#include "timesheets/data/pesquisafichas.h"
#include "timesheets/rules/perfisficha.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lavrix::timesheets {

class PainelPesquisaFicha : public QWidget {
    Q_OBJECT
public:
    explicit PainelPesquisaFicha(QWidget* parent = nullptr);

    // The lists (lawyers, service types, sectors, units) and the profile's
    // starting values.
    void prepara(db::Database& db, const ComportamentoFicha& comportamento, bool modoLista, bool porDescricao);
    // The lawyer filter fixed to the user's lawyer (users without D5P5R5).
    void fixaAdvogado(const QString& advogado, bool fixo);
    void habilitaStatus(bool on);
    // The status choices with the firm's name for status 2.
    void preencheStatus(const QString& nomeBloqueado);
    // The requester filter's list (the contacts of the client typed).
    void defineSolicitantes(const QStringList& nomes);
    QStringList solicitantes() const;
    // The currency filter, only where several currencies are in use.
    void mostraMoeda(bool on);
    // A user bound to one client has the client filter fixed to it.
    void travaCliente();
    void habilitaCalendario(bool on);

    FiltroFichas filtro() const;
    QString escolhaCalendario() const;
    void escolheCalendario(const QString& escolha);
    QDate dataCalendario() const;
    void defineNumero(int numero);
    void defineStatus(int status);
    void defineOrdenacao(const QString& ordem);
    bool gridSimplificado() const;
    void defineGridSimplificado(bool on);
    // Empties every filter of both blocks; the lawyer and status return to
    // the user's starting values.
    void limpa();
    // "Manual" with a missing date: the message to show; empty when fine.
    QString verificaPeriodo() const;

signals:
    void procura();
    void calendarioMudou();
    void clienteSaiu(const QString& cliente);

private:
    void aplicaCalendario();
    void moveMes(int meses);
    QWidget* blocoSuperior();
    QWidget* blocoInferior();

    ComportamentoFicha m_comportamento;
    QString m_advogadoFixo;
    bool m_advogadoTravado = false;
    int m_statusInicial = StatusOkBloqueado;

    QComboBox* cmbAdvogado;
    QCheckBox* chkAdvAtivos;
    QLineEdit* edtCliente;
    QRadioButton* rbIniciaCom;
    QRadioButton* rbIgual;
    QLineEdit* edtConta;
    QComboBox* cmbTipoServico;
    QComboBox* cmbStatus;
    QComboBox* cmbCalendario;
    QDateEdit* dtCalendario;
    QLabel* lblMes;
    QCheckBox* chkUsarDatas;
    QDateEdit* edtInicio;
    QDateEdit* edtFim;
    QCheckBox* chkStatusFatura;
    QComboBox* cmbRespContrato;
    QComboBox* cmbRespPasta;
    QLineEdit* edtDescricao;
    QCheckBox* chkGridSimplificado;
    QComboBox* cmbOrdem;
    QLineEdit* edtNumero;
    QComboBox* cmbSetor;
    QCheckBox* chkTodosSetores;
    QLineEdit* edtPasta;
    QLineEdit* edtExcluirPasta;
    QLineEdit* edtFatura;
    QLineEdit* edtSolicitante;
    QComboBox* cmbUnidade;
    QComboBox* cmbTipo;
    QCheckBox* chkSomenteObs;
    QLineEdit* edtGrupoEconomico;
    QLineEdit* edtGrupoFinanceiro;
    QLabel* lblEmpreendimento;
    QLineEdit* edtEmpreendimento;
    QLineEdit* edtContrato;
    QLineEdit* edtMoeda;
    QLabel* lblMoeda;
    QGroupBox* grpDetalhada;
    QPushButton* btnDetalhada;
};

} // namespace lavrix::timesheets
