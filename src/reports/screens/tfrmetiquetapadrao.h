#pragma once
// TFrmEtiquetaPadrao: the label layouts of an entity ("Clientes", "Pastas")
// and the printing of a caller's records in one of them ("Normal") or in a
// fixed folder layout ("Especial", "Pasta Suspensa"). Opened by name
// through ui_common::TelaEtiquetaPadrao by the client registry, the
// case-folder report and the financial labels.
#include "reports/data/layoutsetiqueta.h"
#include "reports/reports/folhasetiqueta.h"
#include "reports/rules/textoetiqueta.h"
#include "ui_common/telaetiquetapadrao.h"

#include <QDialog>

class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace lavrix::reports {

class TFrmEtiquetaPadrao : public QDialog, public ui_common::TelaEtiquetaPadrao {
    Q_OBJECT
public:
    explicit TFrmEtiquetaPadrao(QWidget* parent = nullptr);

    bool IniciaEtiquetas(const ui_common::PedidoEtiquetas& pedido) override;
    // The request applied without running the dialog (IniciaEtiquetas'
    // first half).
    void prepara(const ui_common::PedidoEtiquetas& pedido);

    enum class EstadoLayout { Fechado, Navegando, Editando, Inserindo };
    EstadoLayout estado() const { return m_estado; }
    const QList<LayoutEtiqueta>& layouts() const { return m_layouts; }
    bool impressas() const { return m_impressas; }

    QTabWidget* PageControl;
    QLineEdit* EdtCodigo;
    QLineEdit* EdtDescricao;
    QSpinBox* EdtColunas;
    QDoubleSpinBox* EdtAltura;
    QDoubleSpinBox* EdtLargura;
    QDoubleSpinBox* EdtSuperior;
    QDoubleSpinBox* EdtInferior;
    QDoubleSpinBox* EdtEsquerda;
    QDoubleSpinBox* EdtDireita;
    QTableWidget* GridLayouts;
    QLabel* LblCampos;
    QListWidget* cklcampos;
    QPlainTextEdit* rchtexto;
    QTableView* GridLista;
    QPushButton* BtOK;
    QPushButton* BtCancela;
    QPushButton* BtGravar;
    QPushButton* BtInserir;
    QPushButton* BtApagar;
    QPushButton* BtPreview;
    QGroupBox* RdgTipo;
    QRadioButton* RbNormal;
    QRadioButton* RbEspecial;
    QRadioButton* RbPastaSuspensa;
    QSpinBox* EdtSaltar;
    QSpinBox* EdtFonte;

    void BtInserirClick();
    void BtGravarClick();
    void BtCancelaClick();
    void BtApagarClick();
    void BtPreviewClick();
    void atualiza_cklcampos();

private:
    QWidget* montaAbaEtiquetas();
    QWidget* montaPainelLateral();
    void abreLayouts(const QString& atual = {});
    void mostraLayout(int linha);
    void limpaControles();
    void layoutMudou(int linha);
    void campoMarcado(QListWidgetItem* item);
    void editou();
    void nomeSaiu();
    void ajustaBotoes();
    QStringList marcados() const;
    LayoutEtiqueta layoutDosControles() const;
    TipoEtiqueta tipo() const;
    QList<int> selecionados() const;

    ui_common::PedidoEtiquetas m_pedido;
    RegistrosEtiqueta m_registros;
    QStandardItemModel* m_modeloLista;
    QList<LayoutEtiqueta> m_layouts;
    int m_atual = -1;
    EstadoLayout m_estado = EstadoLayout::Fechado;
    bool m_confirmouCampos = false;
    bool m_montando = false;
    bool m_impressas = false;
};

} // namespace lavrix::reports
