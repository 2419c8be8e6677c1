#pragma once
// "Novo Documento": a new document of the document screen's owner, named
// by the user, made from a model the firm keeps, as an empty Word file, or
// by the legal-document generator (a folder or a deadline). The file lands
// in the work folder with its row ready to be checked in.
#include "documents/data/modelosged.h"
#include "documents/rules/pesquisaged.h"

#include <QDialog>
#include <QList>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::documents {

// What the dialog asks of the document screen it was opened from.
struct TelaDonoNovoDoc {
    DonoGed dono;
    QString raizArmazem;                          // the store root
    std::function<void(int idDoc)> mostraDocumento; // the list read again, the row selected, "Check-in" enabled
    std::function<void()> abreSelecionados;       // the selected documents opened
    std::function<void()> maximiza;               // the document screen maximised
};

class TForm_NovoDoc : public QDialog {
    Q_OBJECT
public:
    explicit TForm_NovoDoc(QWidget* parent = nullptr);

    void defineTela(TelaDonoNovoDoc tela) { m_tela = std::move(tela); }
    // Keeps the area and the owner and reads the models for the area.
    void prepara(const QString& area, const QString& codigo);
    // prepara, then shown modally.
    void Abre(const QString& area, const QString& codigo);

    const QList<ModeloGed>& modelos() const { return m_modelos; }

    void btnCriarClick();
    void btnGeradorClick();

private:
    void ajustaBotoes();
    std::optional<ModeloGed> modeloEscolhido() const;

    TelaDonoNovoDoc m_tela;
    QString m_area, m_codigo;
    QList<ModeloGed> m_modelos;
    QLineEdit* edtNome = nullptr;
    QComboBox* cbModelo = nullptr;
    QPushButton* btnLimpaModelo = nullptr;
    QPushButton* btnCriar = nullptr;
    QPushButton* btnGerador = nullptr;
    QPushButton* btnCancelar = nullptr;
};

} // namespace lavrix::documents
