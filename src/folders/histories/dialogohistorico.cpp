/*
 * Builds the fixed part of a history dialog and leaves the query text, the grid name and the
 * columns to the derived class. The constructor prepares the record set without opening it,
 * montaGrade then binds the grid to it and connects the buttons, and reabre gives the parameter
 * its value and opens it. The grid therefore has rows to show only after reabre has run.
 */
#include "folders/histories/dialogohistorico.h"

#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {
using ::lavrix::text::s;
} // namespace

DialogoHistorico::DialogoHistorico(QWidget* parent, const QString& nome, const QString& titulo, QSize tamanho,
                                   const QString& nomeGrade, const QString& sql)
    : QDialog(parent)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    resize(tamanho);

    // The record set is a member that also has the dialog as its Qt parent. Members are destroyed
    // before the QObject base deletes its children, so by then it has already left the child list.
    m_historico.setParent(this);
    m_historico.setDatabase(core::database());
    m_historico.setSql(sql);
    m_historico.setReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    m_grade = new ui_common::Grid(this);
    m_grade->setObjectName(nomeGrade);
    layout->addWidget(m_grade, 1);
    auto* botoes = new QHBoxLayout;
    SB_Exportar_Excel = new QPushButton(s("Exportar para Excel"), this);
    SB_Exportar_Excel->setObjectName(s("SB_Exportar_Excel"));
    Btn_Sair = new QPushButton(s("Sair"), this);
    Btn_Sair->setObjectName(s("Btn_Sair"));
    botoes->addWidget(SB_Exportar_Excel);
    botoes->addStretch();
    botoes->addWidget(Btn_Sair);
    layout->addLayout(botoes);
}

void DialogoHistorico::montaGrade(const QList<ui_common::ColunaGrid>& colunas)
{
    ui_common::bindGrid(m_grade, &m_historico, colunas);
    ui_common::ConfiguraGrid(m_grade);

    ui::conecta(Btn_Sair, &QPushButton::clicked, this, [this] { Btn_SairClick(); });
    ui::conecta(SB_Exportar_Excel, &QPushButton::clicked, this, [this] { SB_Exportar_ExcelClick(); });
    ui_common::AplicaRegrasTela(this);
}

void DialogoHistorico::reabre(const QString& parametro, const QVariant& valor)
{
    // The parameter changes only while the record set is closed, so a repeated call with another
    // value lists the rows of that value.
    m_historico.close();
    m_historico.setParam(parametro, valor);
    m_historico.open();
    ui_common::RestauraLayoutGrid(this, m_grade);
}

void DialogoHistorico::Btn_SairClick() { close(); }

QString DialogoHistorico::SB_Exportar_ExcelClick() { return ui_common::ExportaCxGrid(m_grade); }

} // namespace lavrix::folders
