#pragma once
// The two transfer-file import screens: TForm_import (time sheets) and
// TForm_importDeb (expenses). One screen with the kind's texts: the path and
// its chooser, "&Abrir", "&Transferir", "&Apagar", "&Sair" and the grid of
// the current batch mark.
#include "timesheets/rules/importacaotransferencia.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lavrix::timesheets {

class TelaImportacaoTransferencia : public QDialog {
    Q_OBJECT
public:
    TelaImportacaoTransferencia(TipoTransferencia tipo, QWidget* parent);
    const QString& marca() const { return m_marca; }

    void Abrir();
    void Transferir();
    void Apagar();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void procuraArquivo();
    void mostraImportadas();
    bool fichas() const { return m_tipo == TipoTransferencia::Fichas; }

    TipoTransferencia m_tipo;
    QString m_marca;
    QLineEdit* edtPath = nullptr;
    QPushButton* btnAbrir = nullptr;
    QPushButton* btnTransferir = nullptr;
    QPushButton* btnApagar = nullptr;
    QTableWidget* grdImportadas = nullptr;
};

class TForm_import : public TelaImportacaoTransferencia {
    Q_OBJECT
public:
    explicit TForm_import(QWidget* parent = nullptr) : TelaImportacaoTransferencia(TipoTransferencia::Fichas, parent) {}
};

class TForm_importDeb : public TelaImportacaoTransferencia {
    Q_OBJECT
public:
    explicit TForm_importDeb(QWidget* parent = nullptr) : TelaImportacaoTransferencia(TipoTransferencia::Debites, parent) {}
};

} // namespace lavrix::timesheets
