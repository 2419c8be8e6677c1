/*
 * Lays out a page with a file path, a button to choose the file and two actions, open and
 * transfer. It connects no signals and checks no path; the owner reaches the widgets through the
 * public members.
 */
#include "billing/screens/panels/painelexportafichas.h"

#include "platform/text/texthelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::billing {

using ::lavrix::text::s;

PainelExportaFichas::PainelExportaFichas(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tsExportar"));
    Edit9 = new QLineEdit(this);
    Edit9->setObjectName(s("Edit9"));
    SpeedButton8 = new QToolButton(this);
    SpeedButton8->setObjectName(s("SpeedButton8"));
    SpeedButton8->setText(s("..."));
    SpeedButton8->setToolTip(s("Arquivo de transferencia"));
    Button2 = new QPushButton(s("&Abrir"), this);
    Button2->setObjectName(s("Button2"));
    Button2->setAutoDefault(false);
    // Both actions start disabled and nothing in this class enables them, so the owner has to do
    // it once there is a file to work on.
    Button2->setEnabled(false);
    Button1 = new QPushButton(s("&Transferir"), this);
    Button1->setObjectName(s("Button1"));
    // Keeps Enter in the path field from starting the transfer when the page sits in a dialog.
    Button1->setAutoDefault(false);
    Button1->setEnabled(false);

    auto* caminho = new QHBoxLayout;
    caminho->addWidget(Edit9, 1);
    caminho->addWidget(SpeedButton8);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(Button2);
    botoes->addWidget(Button1);
    botoes->addStretch();
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(s("Path do Arquivo"), this));
    raiz->addLayout(caminho);
    raiz->addLayout(botoes);
    raiz->addStretch();
}

} // namespace lavrix::billing
