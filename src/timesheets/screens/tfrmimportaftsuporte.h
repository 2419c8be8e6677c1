#pragma once
// TfrmImportaFTSuporte: the review's support-desk panel. "Conectar" opens
// the second connection to the typed server and database and counts the
// pending entries; "Importar &FT" imports them and offers the migrated
// marks; the log box shows each step.
#include "timesheets/data/fontesuporte.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;

namespace lavrix::timesheets {

// How the panel opens its source (tests install their own).
using AberturaFonteSuporte = std::function<std::unique_ptr<FonteSuporte>(const ConfiguracaoSuporte& config, const QString& servidor,
                                                                         const QString& banco, const QString& usuario,
                                                                         const QString& senha)>;
void DefineAberturaFonteSuporte(AberturaFonteSuporte abertura);

class TfrmImportaFTSuporte : public QWidget {
    Q_OBJECT
public:
    explicit TfrmImportaFTSuporte(QWidget* parent = nullptr);
    ~TfrmImportaFTSuporte() override;

    void Conectar();
    void ImportarFT();

private:
    void registra(const QString& texto);

    std::unique_ptr<FonteSuporte> m_fonte;
    std::vector<LinhaSuporte> m_linhas;
    bool m_consultaAberta = false;
    QLineEdit* edtServidor = nullptr;
    QLineEdit* edtBanco = nullptr;
    QLabel* lblContagem = nullptr;
    QProgressBar* pbImportacao = nullptr;
    QPlainTextEdit* memLog = nullptr;
};

} // namespace lavrix::timesheets
