#pragma once
// The search tab's filters of the expense payment screen: the typed texts,
// the lookups with their clear buttons, the dates, status and order, the
// transfer and glosa boxes and the printing options. It answers the filter
// as one value and tells the screen when the listing must close.
#include "expenses/data/listagemdebites.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace lavrix::expenses {

class PainelFiltrosDebiteP : public QWidget {
    Q_OBJECT
public:
    explicit PainelFiltrosDebiteP(QWidget* parent = nullptr);

    // Fills the lookups; the status list and its enabling come from the
    // screen (they depend on the user).
    void preencheListas(db::Database& db);
    void defineStatus(const QStringList& itens, bool habilitado);
    void defineUnidades(bool todasUnidades, const QString& unidadeUsuario);
    void defineMoedaVisivel(bool visivel);
    void defineTransferencia(bool marcada);

    FiltroPagamentoDebites filtro() const;
    bool transferencia() const;
    bool glosa() const;
    QString cliente() const;
    bool valorAdvogado() const;
    void defineValorAdvogado(bool marcado);
    bool frenteVerso() const;
    // The "Usar Datas" handler: the dates follow the box.
    void usarDatasMudou();
    void focaInicio();

    QLineEdit* edtNumero = nullptr;
    QLineEdit* edtCliente = nullptr;
    QLineEdit* edtSetor = nullptr;
    QLineEdit* edtInicio = nullptr;
    QLineEdit* edtFim = nullptr;
    QComboBox* cbAdvogado = nullptr;
    QComboBox* cbTipo = nullptr;
    QComboBox* cbTipoDif = nullptr;
    QComboBox* cbMoeda = nullptr;
    QComboBox* cbAdvServ = nullptr;
    QComboBox* cbUnidade = nullptr;
    QComboBox* cbStatus = nullptr;
    QComboBox* cbOrdem = nullptr;
    QCheckBox* chkUsarDatas = nullptr;
    QCheckBox* chkTransferencia = nullptr;
    QCheckBox* chkGlosa = nullptr;
    QCheckBox* chkValorAdvogado = nullptr;
    QCheckBox* chkFrenteVerso = nullptr;

signals:
    // The glosa box changed: the listing closes and the buttons follow.
    void glosaMudou(bool marcada);
    void valorAdvogadoMudou(bool marcado);

protected:
    // Enter moves to the next filter.
    void keyPressEvent(QKeyEvent* e) override;

private:
    QComboBox* lookup(QGridLayout* g, const QString& nome, const QString& rotulo, int linha, int coluna);
    void transferenciaMudou();

    QLabel* m_rotuloMoeda = nullptr;
    QToolButton* m_limpaMoeda = nullptr;
    QToolButton* m_limpaUnidade = nullptr;
};

} // namespace lavrix::expenses
