#pragma once
// One time-sheet project's timer window: entries started and stopped while
// working, stored with their service and requester, and confirmed into
// time sheets. The opener names the window after the project, writes the
// project into Label2 and clicks BtAtualizar once shown.
#include "timesheets/projects/projetosft.h"
#include "ui_common/listarestrita.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lavrix::timesheets {

class TFrm_projftBase : public QWidget {
    Q_OBJECT
public:
    explicit TFrm_projftBase(QWidget* parent = nullptr);

    QString projeto() const;
    void BtAtualizarClick();
    void BtiniciarClick();
    void btPararClick();
    void btnEditarClick();
    void btnGravarClick();
    void btnCancelarClick();
    void btnApagarClick();
    void BtconfirmarClick();
    void BtencerrarClick();

private:
    enum class Estado { Navegando, Inserindo, Editando };
    void abre();
    void mostraEntrada();
    void leEdicao();
    bool grava();
    void atualizaBotoes();
    std::optional<EntradaProjetoFT> entradaAtual() const;
    void auditoria(const QString& operacao, const EntradaProjetoFT* e);

    Estado m_estado = Estado::Navegando;
    std::optional<ProjetoFT> m_cabecalho;
    QList<EntradaProjetoFT> m_entradas;
    EntradaProjetoFT m_edicao;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* lblCliente;
    QLabel* lblSetor;
    QLabel* lblPasta;
    QLabel* lblUnidade;
    QPushButton* Btconfirmar;
    QPushButton* BtAtualizar;
    QPushButton* btnApagar;
    QPushButton* btnEditar;
    QPushButton* btnGravar;
    QPushButton* btnCancelar;
    QPushButton* Btiniciar;
    QPushButton* btParar;
    QPushButton* Btencerrar;
    QWidget* painelTempo;
    QWidget* painelEdicao;
    QComboBox* cbServico;
    ui_common::ListaRestrita* cbSolicitante;
    QLineEdit* edDescricao;
    QLineEdit* edInicio;
    QLineEdit* edFim;
    QLabel* lblHoras;
    QTableWidget* grade;
};

} // namespace lavrix::timesheets
