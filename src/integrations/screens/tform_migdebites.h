#pragma once
// "Migração de dados para Layout 4.0": the spreadsheet migrator of one
// target (expenses, time sheets, payables, receivables), in four steps:
// the columns chosen, the template written, the filled workbook staged and
// reviewed with its codes mapped, the staged rows migrated. One window.
#include "integrations/rules/etapasmigracao.h"
#include "integrations/rules/migracaoplanilha.h"

#include <QWidget>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace lavrix::integrations {

class TForm_migDebites : public QWidget {
    Q_OBJECT
public:
    explicit TForm_migDebites(QWidget* parent = nullptr);
    ~TForm_migDebites() override;
    // The open window, or nullptr.
    static TForm_migDebites* atual();
    // Sets the target (1 to 4) with its lists, loads the user's exclusion
    // list and logs the database version.
    void Inicia(int alvo);

    const DestinoMigracao& destino() const { return m_destino; }
    const QStringList& exclusoes() const { return m_exclusoes; }

    // The steps (the buttons' handlers).
    void Btexporta();
    void Btimporta();
    void btnTemporaria();
    void btnMIgra();
    void btnApagar();
    void Campos();
    // The mapping of a review column (a double click on one of its cells).
    void mapeiaColuna(int coluna);

private:
    QWidget* criaAbaMigracao();
    QWidget* criaAbaExclusoes();
    QWidget* criaAbaSaneamento();
    void escreveLog(LogMigracao& log);
    void revisa();
    void preencheMapeamentos();
    bool importa(const QString& arquivo);
    void gravaExclusoes();
    void mostraExclusoes();

    DestinoMigracao m_destino;
    QStringList m_exclusoes;
    QString m_arquivoExclusoes;
    QString m_ultimoArquivo;
    QString m_versao;

    QTabWidget* m_abas = nullptr;
    QWidget* m_abaSaneamento = nullptr;
    QTabWidget* m_paginas = nullptr;
    QCheckBox* m_alvo = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    QListWidget* m_listaExclusoes = nullptr;
    QPushButton* m_migra = nullptr;
    QTableWidget* m_revisao = nullptr;
    QTableWidget* m_mapeamentos = nullptr;
};

} // namespace lavrix::integrations
