#pragma once
// The "Dados" tab of the payments screen: the payment's boxes, filled from
// a payment and read back into one, the checks of leaving a box and the
// pickers and numbering buttons. Typing into a box while the list browses
// asks the screen to start the edit first.
#include "payables/data/baixas.h"
#include "payables/rules/gravacaobaixa.h"

#include <QWidget>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::payables {

enum class EstadoBaixas { Inativo, Navegando, Editando, Inserindo };

class PainelDadosBaixa : public QWidget {
    Q_OBJECT
public:
    explicit PainelDadosBaixa(QWidget* parent = nullptr);

    void preencheUnidades(db::Database& db, bool todasUnidades);
    void defineEstado(EstadoBaixas estado);
    EstadoBaixas estado() const { return m_estado; }
    // Shows a payment (none: empty boxes); the payment is kept, and read()
    // starts from it.
    void mostra(const std::optional<Baixa>& b);
    Baixa le() const;
    void foca(CampoBaixa campo);
    void ocultaRepresentante(bool oculta);
    void ocultaRateio(bool oculta);
    // The green required controls of the panel are filled ("Baixas").
    bool camposObrigatoriosPreenchidos() const;

    QLineEdit* DBEdit1 = nullptr;   // Tipodoc
    QLineEdit* DBEdit2 = nullptr;   // Numdoc
    QComboBox* DBTipo = nullptr;    // Tipo
    QLineEdit* DBEdit8 = nullptr;   // Tipolan
    QLineEdit* editcliente = nullptr;
    QLabel* lblCliente = nullptr;   // Label6: the party's label
    QLabel* DBText1 = nullptr;      // the party's name
    QLineEdit* DBEdit7 = nullptr;   // Centro
    QLineEdit* DBEdit20 = nullptr;  // Portador
    QLineEdit* DBEdit3 = nullptr;   // Dt_baixa
    QLineEdit* DBEdit4 = nullptr;   // Dt_Compet
    QLineEdit* DBEdit6 = nullptr;   // DT_Concil
    QLineEdit* DBEdit5 = nullptr;   // Valor
    QLineEdit* DBEdit13 = nullptr;  // Juros
    QLineEdit* DBEdit9 = nullptr;   // TipodocOr
    QLineEdit* DBEdit10 = nullptr;  // NumDocOr
    QLineEdit* DBEdit11 = nullptr;  // NumNf
    QLineEdit* DBEdit12 = nullptr;  // Repr
    QLineEdit* DBEdit14 = nullptr;  // PRConta
    QLineEdit* DBEdit15 = nullptr;  // Contrato
    ui_common::ListaRestrita* dbUnidade = nullptr;
    QToolButton* spUnidade = nullptr;
    QLineEdit* DBEdit16 = nullptr;  // hist_usuario
    QPlainTextEdit* DBMemo1 = nullptr; // Obs
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* SpeedButton13 = nullptr; // "R": the payment's apportionment
    QLabel* DBText6 = nullptr;            // Rateado

signals:
    // The user began to change the payment while the list browses.
    void edicaoPedida();
    // spUnidade on a payment with a unit: clear it and save.
    void limpaUnidadePedida();
    void rateioPedido();

private:
    QLineEdit* caixa(QGridLayout* g, const char* nome, const QString& rotulo, int linha, int coluna, int tag = 0);
    QToolButton* botao(QGridLayout* g, const char* nome, const QString& dica, int linha, int coluna);
    // Starts the edit when browsing; false when the screen refused it.
    bool garanteEdicao();
    void alterado();
    void saidaCliente();
    void saidaSetor();
    void saidaTipoLan();
    void saidaPortador();
    void atualizaRotuloCliente();
    void numera(const QString& contador);

    EstadoBaixas m_estado = EstadoBaixas::Inativo;
    std::optional<Baixa> m_baixa;
    bool m_preenchendo = false;
    QList<QWidget*> m_representante;
    QWidget* m_rotuloRateio = nullptr;
};

} // namespace lavrix::payables
