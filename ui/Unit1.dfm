object Form1: TForm1
  Left = 192
  Top = 81
  Width = 322
  Height = 252
  Caption = 'Dezovo'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -23
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 29
  object Label1: TLabel
    Left = 56
    Top = 16
    Width = 20
    Height = 37
    Caption = 'n'
    FocusControl = SpinEdit1
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clGreen
    Font.Height = -32
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Label2: TLabel
    Left = 192
    Top = 16
    Width = 30
    Height = 37
    Caption = 'n!'
    FocusControl = Edit1
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clGreen
    Font.Height = -32
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object SpinEdit1: TSpinEdit
    Left = 24
    Top = 56
    Width = 81
    Height = 39
    MaxValue = 16
    MinValue = 1
    TabOrder = 0
    Value = 1
  end
  object Button1: TButton
    Left = 88
    Top = 152
    Width = 121
    Height = 33
    Caption = 'Licz silni'#281
    TabOrder = 1
    OnClick = Button1Click
  end
  object Edit1: TEdit
    Left = 136
    Top = 56
    Width = 161
    Height = 37
    TabOrder = 2
  end
end
